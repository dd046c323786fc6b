#include "game/progression/StatTracker.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Runtime.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/WeakRef.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueStringDictionary.h"

namespace {

struct StatTrackerState {
    engine::WeakRef<StatTracker> started;
};

std::string LegacyKey(std::string_view id) { return "stat" + std::string(id); }

}  // namespace

StatTracker* StatTracker::Instance() {
    if (StatTracker* started = engine::Runtime::Current().State<StatTrackerState>().started.Get()) return started;
    return engine::FindObjectOfType<StatTracker>();
}

void StatTracker::Start() {
    engine::Runtime::Current().State<StatTrackerState>().started = this;
    for (const std::string& id : allIDs)
        stats[id] = ParseDouble(SaveManager::GetString(LegacyKey(id), "0", saveStats));
}

void StatTracker::IncrementStat(std::string_view id, double by) {
    if (IsTracked(id)) Store(id, GetStat(id) + by);
}

void StatTracker::SetStat(std::string_view id, double to) {
    if (IsTracked(id)) Store(id, to);
}

double StatTracker::GetStat(std::string_view id) const {
    auto found = stats.find(id);
    return found == stats.end() ? 0.0 : found->second;
}

bool StatTracker::IsTracked(std::string_view id) const {
    return std::find(allIDs.begin(), allIDs.end(), id) != allIDs.end();
}

void StatTracker::Store(std::string_view id, double value) {
    stats.insert_or_assign(std::string(id), value);
    SaveManager::SetString(LegacyKey(id), DoubleToString(value), saveStats);
}

std::string StatTracker::DoubleToString(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

double StatTracker::ParseDouble(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0;
}
