#pragma once
// An on/off control; clicking flips it. In a group, at most one toggle is on.

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
    VORN_CLASS(Toggle, Selectable)

public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Raises onValueChanged only when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* Group() const { return group.Get(); }
    // Joins a group (nullptr leaves it); joining while on turns the group's others off.
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool value, bool notify);

    bool isOn = true;
    WeakRef<ToggleGroup> group;
};

}  // namespace engine
