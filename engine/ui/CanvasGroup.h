#pragma once
// Alpha and input switches for a whole subtree. The effective values multiply (alpha) or AND
// (interactable, blocksRaycasts) over every enabled group at or above an object, up to and
// including the first that ignores its parents.

#include <span>

#include "engine/scene/Behaviour.h"

namespace engine {

class CanvasGroup;

// The groups at and above an object, nearest first (an object's own in component order): a
// walk down the tree keeps them instead of searching each object's parents.
using CanvasGroupsAbove = std::span<const CanvasGroup* const>;

class CanvasGroup final : public Behaviour {
    VORN_CLASS(CanvasGroup, Behaviour)

public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float EffectiveAlpha(const GameObject* object);
    static float EffectiveAlpha(CanvasGroupsAbove groups);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsInteraction(CanvasGroupsAbove groups);
    static bool AllowsRaycasts(const GameObject* object);
};

}  // namespace engine
