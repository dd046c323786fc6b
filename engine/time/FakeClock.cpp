/*
 * Keeps UTC and monotonic time as two separate counts and derives UTC from local time through the
 * offset.
 */
#include "engine/time/FakeClock.h"

#include <memory>

#include "engine/time/Clock.h"

namespace engine {

FakeClock& FakeClock::Install(DateTime localNow, TimeSpan localOffset) {
    auto fake = std::make_shared<FakeClock>(localNow, localOffset);
    Clock::SetSource(fake);
    return *fake;
}

FakeClock::FakeClock(DateTime localNow, TimeSpan localOffset)
    : utcNow(localNow - localOffset), localOffset(localOffset) {}

void FakeClock::Advance(TimeSpan elapsed) {
    utcNow += elapsed;
    monotonic += elapsed;
}

// Uses the offset in force now: at +2 hours, local noon is stored as 10:00 UTC.
void FakeClock::SetLocalNow(DateTime localNow) { utcNow = localNow - localOffset; }

void FakeClock::MoveWallClock(TimeSpan by) { utcNow += by; }

}  // namespace engine
