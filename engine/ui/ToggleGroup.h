#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false, the one that is on cannot
// be clicked off.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/WeakRef.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Behaviour {
    VORN_CLASS(ToggleGroup, Behaviour)

public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The live members, in joining order.
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void TurnOthersOff(const Toggle* keep);

    std::vector<WeakRef<Toggle>> toggles;
};

}  // namespace engine
