/*
 * Compares the platforms on enabling; invertMatch flips the result, and exactly one event is
 * raised.
 */
#include "framework/general/RuntimePlatformListenerAndBroadcaster.h"

namespace Vorn::General {

void RuntimePlatformListenerAndBroadcaster::OnEnable() {
    bool match = (engine::Platform::Current() == runtimePlatform) != invertMatch;
    (match ? matchEvent : mismatchEvent).Invoke();
}

}  // namespace Vorn::General
