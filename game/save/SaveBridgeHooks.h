#pragma once
// The save bridge's calls into the wallet, the board and the statistics. Those classes save
// through the bridge,
// so the bridge does not include them: the game scene's set-up wires these, and an unwired hook
// is skipped (the bridge then still writes its own file).
//
//   SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
//   hooks.saveCurrentCurrency = [](bool force) { CurrencyController::Instance()->SaveCurrentCurrency(force); };

#include <functional>
#include <string>

#include "engine/time/DateTime.h"

struct SaveBridgeHooks {
    std::function<void(bool forceSave)> saveCurrentCurrency;    // CurrencyController::SaveCurrentCurrency
    std::function<void(bool forceSave)> saveLevel;              // MergeManager::SaveLevel
    std::function<std::string(engine::DateTime)> saveDateTime;  // MergeManager::SaveDateTime
    std::function<double()> totalGoldEver;                      // CurrencyController::totalGoldEver
    std::function<void(double seconds)> addTimePlayed;          // StatTracker, "timePlayed"
    std::function<double()> timePlayed;                         // StatTracker, "timePlayed"

    // The hooks of the current runtime.
    static SaveBridgeHooks& Current();
};
