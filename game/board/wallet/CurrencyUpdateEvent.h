#pragma once
// Hands every balance of its currency to the scene's listeners.

#include "engine/core/Event.h"
#include "game/board/wallet/CurrencyUpdateAction.h"

namespace Game::Economy {

class CurrencyUpdateEvent : public CurrencyUpdateAction {
    VORN_CLASS(CurrencyUpdateEvent, CurrencyUpdateAction)

public:
    engine::Event<double> onCurrencyUpdated;

protected:
    void UpdateCurrentCurrency(double newValue) override { onCurrencyUpdated.Invoke(newValue); }
};

}  // namespace Game::Economy
