#pragma once
// The board's per-second income display. Smallest form: the text and its showing; the pulse
// comes with the board screens.

#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

class Pulsar : public engine::Behaviour {
    VORN_CLASS(Pulsar, engine::Behaviour)

public:
    engine::Text* displayText = nullptr;

    // Shows `text` followed by the localised "per second".
    void Display(const std::string& text);
};
