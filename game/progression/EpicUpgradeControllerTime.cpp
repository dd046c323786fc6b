// The first-start reference time and the time-span texts.
#include <array>
#include <cmath>

#include "engine/reflection/TypeRegistry.h"
#include "engine/time/Clock.h"
#include "game/board/BoardRecords.h"
#include "game/localisation/LocalisationManager.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"

namespace {

// Loading, storing and the key table below share this constant; changing it would lose the
// reference time of existing saves.
constexpr std::string_view ReferenceKey = "starterEnd";

// One table serves both the registration in RegisterType and the lookup in KeptReference, so field
// and key cannot drift apart.
constexpr StoredKey<EpicUpgradeController> EpicUpgradeControllerKeys[] = {
    {"saveStarterEnd", &EpicUpgradeController::saveStarterEnd, "EpicUpgradeControllerStarterEnd", ReferenceKey},
};

Vorn::Save::SaveValueString* KeptReference(const EpicUpgradeController& controller) {
    return StoredValue<Vorn::Save::SaveValueString>(controller, EpicUpgradeControllerKeys, ReferenceKey);
}

// The reference time is both set and compared on this one clock; mixing in another would skew the
// elapsed hours.
engine::DateTime Now() { return engine::Clock::ResistantNow(); }

std::string Formatted(const std::string& key, const std::array<std::string, 2>& args) {
    LocalisationManager* localisation = LocalisationManager::Instance();
    return localisation ? localisation->GetFormattedString(key, args) : std::string(LocalisationManager::NotLocalised);
}

}  // namespace

void EpicUpgradeController::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<EpicUpgradeController>("EpicUpgradeController"), EpicUpgradeControllerKeys);
}

// Fixed now, so that it answers from the first frame; stored one frame later. A stored text
// that cannot be read is logged by the date reader and replaced by a fresh first start.
void EpicUpgradeController::Start() {
    // Worked out at every start but used only when no readable time is stored. A first start on
    // Monday at 10:00 gives Tuesday at 10:00, and later starts keep that time.
    const engine::DateTime firstStartEnd = Now() + engine::TimeSpan::FromHours(FirstStartGraceHours);
    starterEnd =
        BoardRecords::GetDateTime(SaveManager::GetString(ReferenceKey, "", KeptReference(*this)), firstStartEnd);
    StartCoroutine(StoreReferenceTime());
}

// Writes the time back even when it was just loaded, which is how an unreadable text gets
// replaced.
engine::Routine EpicUpgradeController::StoreReferenceTime() {
    co_await engine::NextFrame{};
    SaveManager::SetString(ReferenceKey, BoardRecords::SaveDateTime(starterEnd), KeptReference(*this));
}

// Counts from the reference time, not from the first start: with the 24 hours of grace, 12 hours
// have elapsed 36 hours after the first start. Up to and including the reference time the answer
// is false, even for 0 hours.
bool EpicUpgradeController::GetHasElapsed(float hours) const {
    const engine::DateTime now = Now();
    if (!(now > starterEnd)) return false;
    return (now - starterEnd).TotalHours() >= hours;
}

std::string EpicUpgradeController::FormatCountdown(engine::TimeSpan span) {
    if (span.TotalHours() >= 1) {
        // Taken from the total, so days are counted as hours: 26 hours and 5 minutes give "26" and
        // "5".
        const auto hours = static_cast<long long>(std::floor(span.TotalHours()));
        return Formatted("time_hm", {std::to_string(hours), std::to_string(span.Minutes())});
    }
    return Formatted("time_ms", {std::to_string(span.Minutes()), std::to_string(span.Seconds())});
}

// Needs no localisation manager, unlike FormatCountdown.
std::string EpicUpgradeController::FormatWithColons(engine::TimeSpan span) {
    return std::to_string(span.Hours()) + ":" + std::to_string(span.Minutes()) + ":" + std::to_string(span.Seconds());
}
