// The wallet's prestige arithmetic.

#include <cmath>

#include "engine/core/Log.h"
#include "game/board/wallet/CurrencyController.h"

double CurrencyController::GetSoulGemsToAdd(double fromGold) {
    // A damaged total would make the soul gems NaN for good.
    if (!std::isfinite(fromGold) || fromGold < 0) {
        engine::Log::Warning("[CurrencyController] Gold since the last reset is not a usable amount (" +
                             std::to_string(fromGold) + "): no soul gems for it");
        return 0;
    }
    return std::floor(std::pow(fromGold / 1000000.0, 0.255));
}

double CurrencyController::SoulMultiplierFor(double soulGems) { return soulGems > 0 ? soulGems / 100 + 1 : 1; }
