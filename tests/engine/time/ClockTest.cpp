/*
 * Checks engine::Clock with a FakeClock installed and again on the device clock. The fake cases
 * keep three readings apart: local time, UTC derived through the offset, and a resistant time that
 * follows Advance but ignores changes to the wall clock or the zone. Install acts on the current
 * Runtime, so a runtime has to exist first. The zone test has to put TZ back because the
 * environment is shared by the whole process.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/time/FakeClock.h"

namespace {

using engine::Clock;
using engine::DateTime;
using engine::FakeClock;
using engine::TimeSpan;

// Members are initialised in declaration order: the runtime must exist, and start and offset must
// be set, before Install runs.
class FakeClockTest : public testing::Test {
protected:
    engine::Runtime runtime;
    const DateTime start{2024, 3, 9, 22, 0, 0};
    const TimeSpan offset = TimeSpan::FromHours(2);
    FakeClock& clock = FakeClock::Install(start, offset);
};

TEST_F(FakeClockTest, StartsAtTheGivenLocalTimeAndOffset) {
    EXPECT_EQ(Clock::Now(), start);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 3, 9, 20, 0, 0));
    EXPECT_EQ(Clock::LocalOffset(), offset);
    EXPECT_EQ(Clock::ResistantNow(), start);
    EXPECT_EQ(Clock::SinceStart(), TimeSpan::Zero());
}

TEST_F(FakeClockTest, RealTimeMovesEveryClock) {
    clock.Advance(TimeSpan::FromSeconds(90));
    const DateTime later = start.AddSeconds(90);
    EXPECT_EQ(Clock::Now(), later);
    EXPECT_EQ(Clock::UtcNow(), later - offset);
    EXPECT_EQ(Clock::ResistantNow(), later);
    EXPECT_EQ(Clock::SinceStart(), TimeSpan::FromSeconds(90));
}

TEST_F(FakeClockTest, SettingTheDeviceClockLeavesTheResistantSourceAlone) {
    clock.MoveWallClock(TimeSpan::FromDays(3));
    EXPECT_EQ(Clock::Now(), start.AddDays(3));
    EXPECT_EQ(Clock::UtcNow(), start.AddDays(3) - offset);
    EXPECT_EQ(Clock::ResistantNow(), start);

    clock.SetLocalNow(DateTime(2020, 1, 1));
    EXPECT_EQ(Clock::Now(), DateTime(2020, 1, 1));
    EXPECT_EQ(Clock::ResistantNow(), start);

    // Advance moves both sources by the same five minutes although they now read years apart.
    clock.Advance(TimeSpan::FromMinutes(5));
    EXPECT_EQ(Clock::Now(), DateTime(2020, 1, 1, 0, 5, 0));
    EXPECT_EQ(Clock::ResistantNow(), start.AddMinutes(5));
}

TEST_F(FakeClockTest, ChangingTheTimeZoneMovesOnlyLocalTime) {
    // UTC stays at 20:00, so local time goes from 22:00 to 15:00, while the resistant reading
    // keeps 22:00.
    clock.SetLocalOffset(TimeSpan::FromHours(-5));
    EXPECT_EQ(Clock::UtcNow(), start - offset);
    EXPECT_EQ(Clock::Now(), start - offset - TimeSpan::FromHours(5));
    EXPECT_EQ(Clock::ResistantNow(), start);
}

TEST_F(FakeClockTest, InstallingAgainRestartsTheResistantSource) {
    clock.Advance(TimeSpan::FromHours(1));
    FakeClock::Install(DateTime(2030, 6, 1));
    EXPECT_EQ(Clock::ResistantNow(), DateTime(2030, 6, 1));
    EXPECT_EQ(Clock::SinceStart(), TimeSpan::Zero());
}

TEST(ClockTest, EachRuntimeHasItsOwnClock) {
    engine::Runtime outer;
    FakeClock::Install(DateTime(2001, 1, 1));
    {
        // The inner runtime starts without the fake; once its scope ends, the outer runtime's
        // clock answers again.
        engine::Runtime inner;
        EXPECT_GT(Clock::Now().Year(), 2020);  // the device clock
    }
    EXPECT_EQ(Clock::Now(), DateTime(2001, 1, 1));
}

// Sets TZ for one scope and puts the previous value back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // Copied, since setenv may invalidate the pointer from getenv. An empty optional means TZ
        // was unset, which differs from an empty value.
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

TEST(ClockTest, DeviceClockFollowsTheSystemTimeZone) {
    engine::Runtime runtime;
    ScopedTimeZone zone("XYZ-03:30");  // POSIX sign: 3.5 hours east of UTC
    EXPECT_EQ(Clock::LocalOffset(), TimeSpan(0, 3, 30, 0));
    // The two readings are taken one after the other, so time passes between them and the
    // difference needs a tolerance.
    TimeSpan localMinusUtc = Clock::Now() - Clock::UtcNow();
    EXPECT_LT((localMinusUtc - Clock::LocalOffset()).Duration(), TimeSpan::FromSeconds(1));
    EXPECT_LT((Clock::ResistantNow() - Clock::Now()).Duration(), TimeSpan::FromSeconds(1));
    EXPECT_GE(Clock::SinceStart(), TimeSpan::Zero());
}

}  // namespace
