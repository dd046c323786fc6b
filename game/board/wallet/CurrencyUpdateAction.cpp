/*
 * Follows one currency: Start subscribes to the wallet's balance event and then hands over the
 * present balance, while UpdateCurrency passes on later ones that concern targetCurrency.
 */
#include "game/board/wallet/CurrencyUpdateAction.h"

#include "engine/core/Log.h"
#include "game/board/wallet/CurrencyController.h"

namespace Game::Economy {

void CurrencyUpdateAction::Start() {
    if (initialised) return;
    // Set before the wallet is looked up, so a start that finds none is not tried again.
    initialised = true;
    CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet) {
        engine::Log::Warning("[CurrencyUpdateAction] No wallet in the scene on " + GetGameObject()->Name());
        return;
    }
    subscription = wallet->onUpdateCurrency.Subscribe(
        [this](Currency currency, double newValue) { UpdateCurrency(currency, newValue); });
    UpdateCurrentCurrency(wallet->GetCurrency(targetCurrency));
}

void CurrencyUpdateAction::UpdateCurrency(Currency currency, double newValue) {
    if (currency == targetCurrency) UpdateCurrentCurrency(newValue);
}

}  // namespace Game::Economy
