#pragma once
// A tile's floating gold text. Smallest form: it shows the formatted amount and counts its
// showings; the animation and the screen placement come with the board screens.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

class Popoff : public engine::Behaviour {
    VORN_CLASS(Popoff, engine::Behaviour)

public:
    engine::Text* popoffText = nullptr;

    void Show(double amount, engine::Vector3 worldPos);
    int TimesShown() const { return shown; }
    double LastAmount() const { return lastAmount; }

private:
    int shown = 0;
    double lastAmount = 0;
};
