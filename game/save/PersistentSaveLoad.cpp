#include "game/save/PersistentSaveLoad.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/save/SaveManager.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveBridgeHooks.h"
#include "game/save/SaveManager.h"

namespace {

constexpr std::string_view kTimePlayed = "timePlayed";
constexpr double kGoldOfAPlayer = 50;

}  // namespace

void PersistentSaveLoad::AttributionCustomEvent(std::string_view /*eventName*/, std::string_view /*eventValue*/) {}

// Counted from creation, so a pause before the first start pass adds no more than the time since.
void PersistentSaveLoad::Awake() { sessionStart = engine::Clock::ResistantNow(); }

void PersistentSaveLoad::Start() {
    GetGameObject()->KeepAcrossSceneLoads();
    sessionStart = engine::Clock::ResistantNow();
}

// The registry's full save ran at the focus loss that comes before every pause, so what the
// wallet, the board and this component write at pause would reach the preference store only at
// the next focus loss, and an app killed in the background would start from older values. The
// engine hands the pause to the scene's objects in creation order, then to the persistent ones,
// and no frame need follow; this component is made by the board's start and kept in the
// persistent scene, so it hears the pause after the other writers and saves everything again.
void PersistentSaveLoad::OnApplicationPause(bool paused) {
    if (paused) {
        AddPlayTime();
        SaveManager::Save();
        Vorn::Save::SaveManager::SaveAll();
    }
    sessionStart = engine::Clock::ResistantNow();
}

void PersistentSaveLoad::AddPlayTime() {
    const double seconds = (engine::Clock::ResistantNow() - sessionStart).TotalSeconds();
    if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat(kTimePlayed, seconds);
}

double PersistentSaveLoad::GetTotalTimePlayed() {
    AddPlayTime();
    sessionStart = engine::Clock::ResistantNow();
    StatTracker* stats = StatTracker::Instance();
    return stats ? stats->GetStat(kTimePlayed) : 0.0;
}

void PersistentSaveLoad::SetupNewUser() {
    if (SaveManager::GetInt("newUser", 0, saveNewUser) > 0) {
        newUser = true;
        return;
    }
    const SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    const double totalGoldEver = hooks.totalGoldEver ? hooks.totalGoldEver() : 0.0;
    if (totalGoldEver > kGoldOfAPlayer || engine::PlayerPrefs::GetInt("tutComplete", 0) > 0) {
        newUser = false;
        return;
    }
    newUser = true;
    SaveManager::SetInt("newUser", 1, saveNewUser);
}
