#pragma once
// Where the clocks of engine::Clock come from: the device (the default) or a test's FakeClock.

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual DateTime UtcNow() = 0;       // the wall clock, which the player may set
    virtual TimeSpan LocalOffset() = 0;  // local time minus UTC, at this instant
    virtual TimeSpan Monotonic() = 0;    // counts real time; unmoved by wall-clock changes
};

}  // namespace engine
