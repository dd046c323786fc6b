#pragma once
// Alpha and input switches for a whole subtree. The effective values multiply (alpha) or AND
// (interactable, blocksRaycasts) over every enabled group at or above an object, up to and
// including the first that ignores its parents.

#include "engine/scene/Behaviour.h"

namespace engine {

class CanvasGroup final : public Behaviour {
    VORN_CLASS(CanvasGroup, Behaviour)

public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
};

}  // namespace engine
