/*
 * Tracks member toggles through weak references and switches them off on request. Toggles returns
 * a fresh list of the live ones, so the loops do not iterate over the stored vector while event
 * handlers run.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> live;
    for (const auto& ref : toggles)
        if (Toggle* t = ref.Get()) live.push_back(t);
    return live;
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto live = Toggles();
    return std::any_of(live.begin(), live.end(), [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // Without this, Toggle::Set would refuse to switch off the last active toggle that is on.
    allowSwitchOff = true;
    for (Toggle* t : Toggles()) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle* toggle) {
    Unregister(toggle);
    toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also drops references whose toggle is gone. Register calls this first, so joining twice
    // leaves one entry, at the end.
    std::erase_if(toggles, [toggle](const WeakRef<Toggle>& ref) { return !ref || ref.Get() == toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle* keep) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : Toggles())
        if (t != keep) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

}  // namespace engine
