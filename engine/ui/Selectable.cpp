/*
 * Decides whether a control may respond right now. Both overloads test the control's own flag and
 * active state before the canvas groups, looked up from its object or handed in.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

bool Selectable::IsInteractable(CanvasGroupsAbove groups) const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(groups);
}

RectTransform* Selectable::GetRectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace engine
