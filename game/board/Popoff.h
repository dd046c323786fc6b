#pragma once
// The floating texts over a tile when it pays: the amount, and the streak multiplier beside it.
// They show their text where they are asked, without rising or pulsing.

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

class Popoff : public engine::Behaviour {
    VORN_CLASS(Popoff, engine::Behaviour)

public:
    void Show(double amount, engine::Vector3 worldPos);

    engine::Text* popoffText = nullptr;
};

class MultPopoff : public engine::Behaviour {
    VORN_CLASS(MultPopoff, engine::Behaviour)

public:
    void Show(float mult, engine::Vector3 worldPos);

    engine::Text* popoffText = nullptr;
};
