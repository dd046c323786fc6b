#pragma once
// A tile's floating streak multiplier. Smallest form: it shows "x" and the multiplier and
// counts its showings; the pulse comes with the board screens.

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

class MultPopoff : public engine::Behaviour {
    VORN_CLASS(MultPopoff, engine::Behaviour)

public:
    engine::Text* popoffText = nullptr;

    void Show(float mult, engine::Vector3 worldPos);
    int TimesShown() const { return shown; }
    float LastMultiplier() const { return lastMult; }

private:
    int shown = 0;
    float lastMult = 0;
};
