#pragma once
// The clocks of the current runtime. Calendar features read the local wall clock (Now);
// points in time that must not move when the player sets the device clock read the
// clock-change-resistant source (ResistantNow).

#include <memory>

#include "engine/time/ClockSource.h"

namespace engine {

class Clock {
public:
    static DateTime Now();  // local wall clock
    static DateTime UtcNow();
    static TimeSpan LocalOffset();  // Now() - UtcNow()

    // Local wall time read when the clock started, plus monotonic time since then.
    static DateTime ResistantNow();
    // Monotonic time since the clock started (real time since start-up).
    static TimeSpan SinceStart();

    // Replaces the device clocks and starts the resistant source again from the new ones.
    static void SetSource(std::shared_ptr<ClockSource> source);
    // The device's clocks with the wall clock `ahead` (negative: behind), from now on.
    static void StartDeviceClockAhead(TimeSpan ahead);
};

}  // namespace engine
