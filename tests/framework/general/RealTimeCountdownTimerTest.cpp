#include "framework/general/RealTimeCountdownTimer.h"

#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/time/FakeClock.h"
#include "support/EngineTest.h"
#include "support/framework/general/TimerReports.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using testing_support::TimerReports;
using Vorn::General::RealTimeCountdownTimer;

class RealTimeCountdownTimerTest : public testing_support::EngineTest {
protected:
    RealTimeCountdownTimerTest() {
        AddScene("Main");
        LoadNow("Main");
    }

    engine::FakeClock& clock = engine::FakeClock::Install(DateTime(2024, 3, 1, 12, 0, 0));
};

TEST_F(RealTimeCountdownTimerTest, CountsDownOnTheUtcClockAndCompletesOnce) {
    RealTimeCountdownTimer* timer = RealTimeCountdownTimer::StartTime(TimeSpan(0, 10, 0));
    TimerReports reports(*timer);
    EXPECT_EQ(timer->GetTimerDuration(), 600);
    clock.Advance(TimeSpan(0, 4, 0));  // the app was away: no frames ran
    Step();
    EXPECT_EQ(timer->TimeRemaining(), 360);
    EXPECT_EQ(reports.seconds, (std::vector<int>{360}));
    EXPECT_FLOAT_EQ(timer->CompleteFraction(), 0.4f);

    clock.Advance(TimeSpan(0, 6, 0));
    StepFrames(3);
    EXPECT_EQ(reports.completions, 1);
    EXPECT_FALSE(timer->TimerIsActive());
}

TEST_F(RealTimeCountdownTimerTest, CancelledTimerCompletesAtItsNextFrame) {
    RealTimeCountdownTimer* timer = RealTimeCountdownTimer::StartTimer(engine::Clock::UtcNow() + TimeSpan(1, 0, 0));
    TimerReports reports(*timer);
    timer->CancelTimer();
    EXPECT_EQ(timer->TimeRemaining(), 0);
    EXPECT_TRUE(timer->TimerIsActive());
    EXPECT_EQ(reports.completions, 0);
    Step();
    EXPECT_EQ(reports.completions, 1);
    EXPECT_FALSE(timer->TimerIsActive());
}

TEST_F(RealTimeCountdownTimerTest, DeactivatedTimerNeverCompletes) {
    RealTimeCountdownTimer* timer = RealTimeCountdownTimer::StartTime(TimeSpan(0, 0, 30));
    TimerReports reports(*timer);
    timer->DeactivateTimer();
    clock.Advance(TimeSpan(0, 1, 0));
    StepFrames(2);
    EXPECT_EQ(reports.completions, 0);
    EXPECT_EQ(timer->TimeRemaining(), 0);
}

TEST_F(RealTimeCountdownTimerTest, EndAlreadyPassedCompletesInsideTheActivation) {
    RealTimeCountdownTimer* timer = RealTimeCountdownTimer::CreateTimerInScene(false, "Reminder");
    TimerReports reports(*timer);
    timer->ActivateTimer(engine::Clock::UtcNow() - TimeSpan(0, 0, 5));
    EXPECT_EQ(reports.completions, 1);
    EXPECT_EQ(timer->Name(), "Reminder");
}

TEST_F(RealTimeCountdownTimerTest, SpanPastTheCalendarIsLoggedAndCountsToItsEnd) {
    RealTimeCountdownTimer* timer = RealTimeCountdownTimer::StartTime(TimeSpan::MaxValue());
    EXPECT_TRUE(LogContains("RealTimeCountdownTimer: "));
    EXPECT_TRUE(timer->TimerIsActive());
    EXPECT_EQ(timer->TimeRemaining(), (DateTime::MaxValue() - engine::Clock::UtcNow()).TotalSeconds());
}

}  // namespace
