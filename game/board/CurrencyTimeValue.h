#pragma once
// Shows the gold of some minutes of the board's income ("+1.23m"), refreshed once a second of
// game time, in the text on the same object.

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

namespace Game::Economy {

class CurrencyTimeValue : public engine::Behaviour {
    VORN_CLASS(CurrencyTimeValue, engine::Behaviour)

public:
    // Scene data.
    float minutesValue = 1;
    std::string format = "+{0}";

protected:
    void Start() override;
    void Update() override;

private:
    void Refresh();

    engine::Text* textComponent = nullptr;
    float lastSecond = 0;
};

}  // namespace Game::Economy
