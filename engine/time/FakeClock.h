#pragma once
// A clock source that tests move by hand. Wall time and monotonic time move separately, so a
// test can play a player who sets the device clock forward while little real time passes.

#include "engine/time/ClockSource.h"

namespace engine {

class FakeClock final : public ClockSource {
public:
    // Makes a fake the current runtime's clock source (the runtime keeps it alive).
    static FakeClock& Install(DateTime localNow = DateTime(2024, 1, 1, 12, 0, 0),
                              TimeSpan localOffset = TimeSpan::Zero());

    FakeClock(DateTime localNow, TimeSpan localOffset);

    // Real time passes: the wall clocks and monotonic time all move.
    void Advance(TimeSpan elapsed);
    // The player sets the device clock: the wall clocks jump, monotonic time stands still.
    void SetLocalNow(DateTime localNow);
    void MoveWallClock(TimeSpan by);
    // The device moves to another time zone: local time moves, UTC does not.
    void SetLocalOffset(TimeSpan offset) { localOffset = offset; }

    DateTime UtcNow() override { return utcNow; }
    TimeSpan LocalOffset() override { return localOffset; }
    TimeSpan Monotonic() override { return monotonic; }

private:
    DateTime utcNow;
    TimeSpan localOffset;
    TimeSpan monotonic;
};

}  // namespace engine
