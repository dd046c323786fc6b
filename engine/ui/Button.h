#pragma once
// A control that raises onClick when clicked.

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
    VORN_CLASS(Button, Selectable)

public:
    Event<> onClick;

    // A click as the pointer gives it: ignored unless the button is interactable and active.
    void OnPointerClick(PointerEventData& eventData) override;
    // Same as a click, for code and scene wiring.
    void Press();
};

}  // namespace engine
