/*
 * Looks the wallet up on each call, so without one the balance reads 0 and spending fails.
 * Spending adds the negated amount to the wallet's gems.
 */
#include "game/board/GemManager.h"

#include "game/board/CurrencyController.h"

double GemManager::CurrentGems() {
    CurrencyController* wallet = CurrencyController::Instance();
    return wallet ? wallet->currentGems : 0.0;
}

bool GemManager::SpendGems(float gems, std::string_view /*sinkId*/, std::string_view /*itemType*/) {
    CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet || CurrentGems() < gems) return false;
    wallet->AddCurrency(Currency::Gems, -static_cast<double>(gems));
    return true;
}
