#pragma once
// The recording stand-in of the iPhone's alert facility: it keeps every alert shown, in order,
// and presses a button the way the facility does, by running its action on the main thread.
// Nothing is drawn; the player reports Android, and tests switch the platform to reach this.

#include <cstddef>
#include <vector>

#include "platform/ios/NativeAlert.h"

namespace platform::ios {

class NativeAlertFacility {
public:
    NativeAlertFacility() = delete;

    static void Present(const NativeAlert& alert);
    static const std::vector<NativeAlert>& Presented();
    // False when there is no such alert or button.
    static bool Press(std::size_t alertIndex, std::size_t buttonIndex);
};

}  // namespace platform::ios
