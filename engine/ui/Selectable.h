#pragma once
// Base of the controls a player operates. A control responds only while it is interactable
// itself, every canvas group above it allows interaction, and it is active and enabled.

#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Behaviour {
    VORN_CLASS(Selectable, Behaviour)

public:
    bool interactable = true;
    // The graphic that shows the control's state (optional).
    Graphic* targetGraphic = nullptr;

    bool IsInteractable() const;
    // The same, given the canvas groups at and above its object.
    bool IsInteractable(CanvasGroupsAbove groups) const;
    RectTransform* GetRectTransform() const;
};

}  // namespace engine
