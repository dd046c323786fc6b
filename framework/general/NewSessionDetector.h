#pragma once
// Announces a new play session: at the first valid scene, and whenever the focus comes back
// after SessionTimeoutDurationInMinutes or more away on the device's local clock. Focus
// changes in the first second after the first valid scene are not followed.

#include "engine/core/Event.h"
#include "engine/time/DateTime.h"

namespace Vorn::General {

class NewSessionDetector {
public:
    NewSessionDetector() = delete;

    static constexpr int SessionTimeoutDurationInMinutes = 30;

    static engine::Event<>& DetectedNewSessionAction();
    // Local time of the last focus loss; meaningful once HasSetAppLoseFocusTime.
    static engine::DateTime AppLoseFocusTime();
    static bool HasSetAppLoseFocusTime();

    // Load initialiser: starts at the first valid scene.
    static void Initialize();

private:
    static void ListenToFocusAfterOneSecond();
};

}  // namespace Vorn::General
