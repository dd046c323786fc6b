/*
 * Flips on a left click and keeps its group consistent. Clicks and both setters meet in Set, which
 * may refuse the change, then stores it, turns the group's others off and notifies last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    ToggleGroup* owner = group.Get();
    // The last toggle on in a group that needs one stays on.
    if (!value && isOn && owner && !owner->allowSwitchOff && IsActiveAndEnabled()) {
        bool anotherOn = false;
        // Switching off is refused unless another member is on; ToggleGroup lifts allowSwitchOff
        // to get past this.
        for (const Toggle* t : owner->Toggles()) anotherOn = anotherOn || (t != this && t->isOn);
        if (!anotherOn) return;
    }
    if (isOn == value) return;
    isOn = value;
    if (isOn && owner) owner->TurnOthersOff(this);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaving the old group first keeps the toggle from being listed in two.
    if (ToggleGroup* old = group.Get()) old->Unregister(this);
    group = newGroup;
    if (!newGroup) return;
    newGroup->Register(this);
    if (isOn) newGroup->TurnOthersOff(this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn);
}

}  // namespace engine
