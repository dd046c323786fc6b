/*
 * Records presented alerts in the current runtime's state and lets a caller press their buttons by
 * index. Alerts are not removed when pressed, so indexes stay valid and a button can be pressed
 * again.
 */
#include "platform/ios/NativeAlertFacility.h"

#include "engine/core/Runtime.h"

namespace platform::ios {

namespace {

struct FacilityState {
    std::vector<NativeAlert> presented;
};

FacilityState& State() { return engine::Runtime::Current().State<FacilityState>(); }

}  // namespace

void NativeAlertFacility::Present(const NativeAlert& alert) { State().presented.push_back(alert); }

// The reference is to the live list: a later Present may move its elements, so do not hold on to
// one across it.
const std::vector<NativeAlert>& NativeAlertFacility::Presented() { return State().presented; }

bool NativeAlertFacility::Press(std::size_t alertIndex, std::size_t buttonIndex) {
    const auto& presented = State().presented;
    // The alert index is tested first because the second test already uses it.
    if (alertIndex >= presented.size() || buttonIndex >= presented[alertIndex].Buttons().size()) return false;
    // A copy: the action may present another alert, which moves the list.
    NativeAlert::Action action = presented[alertIndex].Buttons()[buttonIndex].action;
    // A button without an action still counts as pressed and returns true.
    if (action) action();
    return true;
}

}  // namespace platform::ios
