/*
 * Keeps the balances as plain members and reads or changes them by currency. Start stores this
 * object as the shared instance that Instance hands out.
 */
#include "game/board/CurrencyController.h"

#include "engine/core/Log.h"
#include "game/board/SceneInstance.h"

CurrencyController* CurrencyController::Instance() { return SceneInstance<CurrencyController>::Get(); }

void CurrencyController::Start() { SceneInstance<CurrencyController>::Store(this); }

// Applies the amount without a lower limit. Soul gems are ignored silently, so a caller gets no
// sign that nothing was added.
void CurrencyController::AddCurrency(Currency currency, double amount) {
    switch (currency) {
        case Currency::Gold: currentGold += amount; return;
        case Currency::Gems: currentGems += amount; return;
        case Currency::SoulGems: return;  // only a reset and the soul-gem shop change them
    }
    // Reached only by a value outside the enum, as each case returns.
    engine::Log::Error("[CurrencyController] AddCurrency: unknown currency " + std::to_string(static_cast<int>(currency)));
}

double CurrencyController::GetCurrency(Currency currency) const {
    switch (currency) {
        case Currency::Gold: return currentGold;
        case Currency::Gems: return currentGems;
        case Currency::SoulGems: return soulGems;
    }
    engine::Log::Error("[CurrencyController] GetCurrency: unknown currency " + std::to_string(static_cast<int>(currency)));
    // An unknown currency reads as an empty balance, so a check for enough money fails for any
    // positive price.
    return 0;
}

void CurrencyController::AddGoldWithEffect(double toAdd) { AddCurrency(Currency::Gold, toAdd); }
