#pragma once
// Base of the components that follow one currency of the wallet: at start they get the current
// balance, then every new balance of that currency.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "game/board/wallet/Currency.h"

namespace Game::Economy {

class CurrencyUpdateAction : public engine::Behaviour {
    VORN_CLASS(CurrencyUpdateAction, engine::Behaviour)

public:
    Currency targetCurrency = Currency::Gold;  // scene data
    bool initialised = false;

protected:
    void Start() override;
    virtual void UpdateCurrentCurrency(double newValue) = 0;

private:
    void UpdateCurrency(Currency currency, double newValue);

    engine::EventHandle subscription;
};

}  // namespace Game::Economy
