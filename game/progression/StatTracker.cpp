/*
 * Keeps the tracked statistics in a map and mirrors each accepted change into the save dictionary.
 * Awake connects the play-time hooks and the board and wallet events, while Start loads the stored
 * values and opens the tracker for changes. Every change passes through IsChangeable and then
 * Store, so an event that arrives between the two steps is dropped and can't overwrite a stored
 * value.
 */
#include "game/progression/StatTracker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/board/BoardEvents.h"
#include "game/board/wallet/RecordAmount.h"
#include "game/board/wallet/WalletEvents.h"
#include "game/core/SceneInstance.h"
#include "game/progression/Vault.h"
#include "game/save/SaveBridgeHooks.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueStringDictionary.h"
#include "game/save/StoredKeys.h"

namespace {

constexpr std::string_view kTimePlayed = "timePlayed";
constexpr int kVaultGemEveryMerges = 25;

// The id "merges" is stored as "statmerges"; renaming an id would lose its stored value.
std::string LegacyKey(std::string_view id) { return "stat" + std::string(id); }

// The entries are the statistics under their legacy keys.
constexpr StoredKey<StatTracker> StatTrackerKeys[] = {
    {"saveStats", &StatTracker::saveStats, "StatTrackerStats"},
};

std::optional<double> ReadNumber(std::string_view text) {
    std::optional<double> value = RecordAmount::Read(text);
    // A stored NaN counts as unreadable, since every later increment of it would stay NaN.
    if (value && std::isnan(*value)) return std::nullopt;
    return value;
}

}  // namespace

void StatTracker::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<StatTracker>("StatTracker").Field("allIDs", &StatTracker::allIDs),
                       StatTrackerKeys);
}

StatTracker* StatTracker::Instance() { return SceneInstance<StatTracker>::Get(); }

// The bridge counts the play time; it does not include the statistics.
void StatTracker::Awake() {
    // The hooks capture nothing and look the tracker up on each call, so they hold no pointer to
    // one that is gone; without a tracker, time is not counted and reads 0.
    SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    hooks.addTimePlayed = [](double seconds) {
        if (StatTracker* stats = Instance()) stats->IncrementStat(kTimePlayed, seconds);
    };
    hooks.timePlayed = [] {
        const StatTracker* stats = Instance();
        return stats ? stats->GetStat(kTimePlayed) : 0.0;
    };
    FollowBoardAndWallet();
}

void StatTracker::FollowBoardAndWallet() {
    WalletEvents& wallet = WalletEvents::Current();
    // The handlers capture this and must not outlive the tracker, so their handles are kept in its
    // own member.
    subscriptions.push_back(BoardEvents::Current().merged.Subscribe([this] { CountMerge(); }));
    subscriptions.push_back(
        wallet.gemsEarned.Subscribe([this](double amount) { IncrementStat("gemsEarned", amount); }));
    subscriptions.push_back(wallet.gemsSpent.Subscribe([this](double amount) { IncrementStat("gemsSpent", amount); }));
    // This event carries the running total, so it is set; adding it would count earlier gold
    // again. The other amounts are single changes and are added.
    subscriptions.push_back(wallet.goldEarned.Subscribe([this](double goldEver) { SetStat("gold", goldEver); }));
    subscriptions.push_back(wallet.goldSpent.Subscribe([this](double amount) { IncrementStat("goldSpent", amount); }));
}

void StatTracker::CountMerge() {
    IncrementStat("merges", 1);
    // Read back after the increment: a dropped or untracked count reads 0 and earns nothing.
    const auto merges = static_cast<long long>(GetStat("merges"));
    // The test for above 0 is needed because 0 is also a multiple of 25. A count going from 24 to
    // 25 adds one gem, and the next comes at 50.
    if (merges > 0 && merges % kVaultGemEveryMerges == 0)
        if (Vault* vault = Vault::Instance()) vault->AddGemsToVault(1);
}

void StatTracker::Start() {
    SceneInstance<StatTracker>::Store(this);
    for (const std::string& id : allIDs) stats[id] = Load(id);
    // Set only after all ids are read, because it is what lets changes through.
    loaded = true;
}

double StatTracker::Load(const std::string& id) const {
    // A missing entry reads as "0" and so gives 0 without a warning. Unreadable text is left in
    // the save until the next change of that statistic replaces it.
    const std::string text = SaveManager::GetString(LegacyKey(id), "0", saveStats);
    if (std::optional<double> value = ReadNumber(text)) return *value;
    engine::Log::Warning("[StatTracker] Stored statistic " + id + " \"" + text + "\" is not a number; it reads 0");
    return 0;
}

void StatTracker::IncrementStat(std::string_view id, double by) {
    if (IsChangeable(id)) Store(id, GetStat(id) + by);
}

void StatTracker::SetStat(std::string_view id, double to) {
    if (IsChangeable(id)) Store(id, to);
}

double StatTracker::GetStat(std::string_view id) const {
    auto found = stats.find(id);
    return found == stats.end() ? 0.0 : found->second;
}

bool StatTracker::IsChangeable(std::string_view id) const {
    // An untracked id is refused silently; only a tracked one that comes too early is logged.
    if (std::find(allIDs.begin(), allIDs.end(), id) == allIDs.end()) return false;
    // Before the stored values are read, a change would store over them from 0.
    if (!loaded)
        engine::Log::Warning("[StatTracker] Statistic " + std::string(id) +
                             " changed before the statistics were loaded; the change is dropped");
    return loaded;
}

void StatTracker::Store(std::string_view id, double value) {
    // Catches sums such as infinity plus minus infinity before they reach the map or the save.
    if (std::isnan(value)) {
        engine::Log::Warning("[StatTracker] Statistic " + std::string(id) +
                             " was asked to become not a number; it keeps " + DoubleToString(GetStat(id)));
        return;
    }
    stats.insert_or_assign(std::string(id), value);
    SaveManager::SetString(LegacyKey(id), DoubleToString(value), saveStats);
}

std::string StatTracker::DoubleToString(double value) { return RecordAmount::Write(value); }

double StatTracker::ParseDouble(std::string_view text) { return ReadNumber(text).value_or(0.0); }
