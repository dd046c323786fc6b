#pragma once
// Turns an amount from a scene event into the wallet's text of it for the scene's listeners.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Game::Economy {

class CurrencyFormatEvent : public engine::Behaviour {
    VORN_CLASS(CurrencyFormatEvent, engine::Behaviour)

public:
    void SetValue(double value);

    engine::Event<const std::string&> onValueSet;
};

}  // namespace Game::Economy
