#pragma once
// A character part made of objects, of which one is shown.

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "game/board/rigs/AttributeSwitch.h"

struct CharacterAttribute : AttributeSwitch {
    std::vector<engine::WeakRef<engine::GameObject>> objects;

    // Shows the current option's object and hides the others.
    void Apply() const;
    void Next() {
        Step(objects.size());
        Apply();
    }
};
