#pragma once
// The board's gold per second on screen: it shows the amount, without pulsing.

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

class Pulsar : public engine::Behaviour {
    VORN_CLASS(Pulsar, engine::Behaviour)

public:
    // Shows `text` followed by the localised "per second", activating the display.
    void Display(const std::string& text);

    engine::Text* displayText = nullptr;
};
