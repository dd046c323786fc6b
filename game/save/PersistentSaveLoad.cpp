/*
 * Measures play time as the span since sessionStart on the resistant clock, passes it to the
 * addTimePlayed hook, and decides whether the player is new. AddPlayTime leaves sessionStart
 * alone, so each caller must restart it afterwards, or the next count would add the same span
 * again. A positive new-user answer is kept under a save key and so outlasts the run.
 */
#include "game/save/PersistentSaveLoad.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/save/SaveBridgeHooks.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"

namespace {

constexpr double kGoldOfAPlayer = 50;
constexpr std::string_view NewUserKey = "newUser";

constexpr StoredKey<PersistentSaveLoad> PersistentSaveLoadKeys[] = {
    {"saveNewUser", &PersistentSaveLoad::saveNewUser, "PersistentSaveLoadNewUser", NewUserKey},
};

Vorn::Save::SaveValueInt* KeptNewUser(const PersistentSaveLoad& saveLoad) {
    return StoredValue<Vorn::Save::SaveValueInt>(saveLoad, PersistentSaveLoadKeys, NewUserKey);
}

}  // namespace

void PersistentSaveLoad::RegisterType(engine::TypeRegistry& registry) {
    registry.Class<Singleton<PersistentSaveLoad>>().Of<Singleton, PersistentSaveLoad>();
    RegisterStoredKeys(registry.Class<PersistentSaveLoad>("PersistentSaveLoad"), PersistentSaveLoadKeys);
}

void PersistentSaveLoad::AttributionCustomEvent(std::string_view /*eventName*/, std::string_view /*eventValue*/) {}

// Counted from creation, so a pause before the first start pass adds no more than the time since.
void PersistentSaveLoad::Awake() { sessionStart = engine::Clock::ResistantNow(); }

void PersistentSaveLoad::Start() {
    GetGameObject()->KeepAcrossSceneLoads();
    sessionStart = engine::Clock::ResistantNow();
}

// The bridge's save brings both stores to one moment after the last pause handler.
void PersistentSaveLoad::OnApplicationPause(bool paused) {
    if (paused) {
        // Counted before the save, so the seconds up to this pause are already handed over when it
        // runs.
        AddPlayTime();
        SaveManager::Save();
    }
    // Restarted on resume as well as on pause, which keeps the paused span out of the next count.
    sessionStart = engine::Clock::ResistantNow();
}

void PersistentSaveLoad::CountPlayTime() {
    AddPlayTime();
    sessionStart = engine::Clock::ResistantNow();
}

void PersistentSaveLoad::AddPlayTime() {
    const double seconds = (engine::Clock::ResistantNow() - sessionStart).TotalSeconds();
    if (const SaveBridgeHooks& hooks = SaveBridgeHooks::Current(); hooks.addTimePlayed) hooks.addTimePlayed(seconds);
}

double PersistentSaveLoad::GetTotalTimePlayed() {
    CountPlayTime();
    const SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    return hooks.timePlayed ? hooks.timePlayed() : 0.0;
}

void PersistentSaveLoad::SetupNewUser() {
    // The kept mark is read before gold and tutorial, so a player once marked new stays new even
    // after passing either test below.
    if (SaveManager::GetInt(NewUserKey, 0, KeptNewUser(*this)) > 0) {
        newUser = true;
        return;
    }
    const SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    const double totalGoldEver = hooks.totalGoldEver ? hooks.totalGoldEver() : 0.0;
    // Exactly 50 gold still counts as new. The false answer is not stored, so a later call works
    // it out again.
    if (totalGoldEver > kGoldOfAPlayer || engine::PlayerPrefs::GetInt("tutComplete", 0) > 0) {
        newUser = false;
        return;
    }
    newUser = true;
    SaveManager::SetInt(NewUserKey, 1, KeptNewUser(*this));
}
