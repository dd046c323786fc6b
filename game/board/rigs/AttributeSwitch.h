#pragma once
// Steps through the options of one character part, wrapping to the first. A part that can be
// inactive has an extra first option that shows nothing.

#include <cstddef>

#include "game/board/rigs/CharAttribute.h"

struct AttributeSwitch {
    CharAttribute attribute = CharAttribute::Torso;
    bool canBeInactive = false;
    int current = 0;

    // The choice to show, or -1 for nothing.
    int Shown() const { return canBeInactive ? current - 1 : current; }
    void Step(std::size_t choices) {
        const int options = static_cast<int>(choices) + (canBeInactive ? 1 : 0);
        current = options > 0 ? (current + 1) % options : 0;
    }
};
