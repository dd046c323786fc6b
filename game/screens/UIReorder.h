#pragma once
// Scene marker with an order index that the editor sets; the game itself never reorders.

#include "engine/scene/Behaviour.h"

class UIReorder final : public engine::Behaviour {
    VORN_CLASS(UIReorder, engine::Behaviour)

public:
    int targetIndex = 0;

    void MarkCurrentPosition() {}
};
