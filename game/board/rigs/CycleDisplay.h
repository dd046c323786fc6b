#pragma once
// Preview rig: each press shows the next item of the ladder on the forge display.

#include "engine/scene/Behaviour.h"

class CycleDisplay : public engine::Behaviour {
    VORN_CLASS(CycleDisplay, engine::Behaviour)

public:
    void Press();

    int display = 0;
};
