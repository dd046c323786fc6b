/*
 * Turns left clicks and direct calls into onClick through one shared interactability check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
