#include "framework/general/NewSessionDetector.h"

#include <gtest/gtest.h>

#include "engine/time/FakeClock.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

using engine::TimeSpan;
using Vorn::General::NewSessionDetector;

class NewSessionDetectorTest : public testing_support::FrameworkTest {
protected:
    NewSessionDetectorTest() : clock(engine::FakeClock::Install()) {
        for (const char* name : {"Game", "Other"}) AddScene(name);
        NewSessionDetector::DetectedNewSessionAction().Add([this] { ++sessions; });
    }

    void LeaveFor(TimeSpan away) {
        GoToBackground();
        clock.Advance(away);
        ComeBack();
    }

    engine::FakeClock& clock;
    int sessions = 0;
};

TEST_F(NewSessionDetectorTest, FirstSessionStartsWithTheFirstValidSceneOnly) {
    LoadNow("Game");
    EXPECT_EQ(sessions, 1);
    LoadNow("Other");
    StepFrames(3);
    EXPECT_EQ(sessions, 1);
}

struct AwayCase {
    const char* label;
    TimeSpan away;
    int newSessions;
};

TEST_F(NewSessionDetectorTest, ReturnAfterThirtyMinutesOrMoreAwayIsANewSession) {
    const AwayCase cases[] = {
        {"29:59 away", TimeSpan::FromSeconds(29 * 60 + 59), 0},
        {"30:00 away", TimeSpan::FromMinutes(30), 1},
        {"a day away", TimeSpan::FromDays(1), 1},
    };
    LoadNow("Game");
    AdvanceSeconds(1.1);
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.label);
        sessions = 0;
        LeaveFor(c.away);
        EXPECT_EQ(sessions, c.newSessions);
        StepFrames(2);
    }
}

TEST_F(NewSessionDetectorTest, ClockMovedBackWhileAwayIsNoNewSession) {
    LoadNow("Game");
    AdvanceSeconds(1.1);
    sessions = 0;
    GoToBackground();
    clock.MoveWallClock(TimeSpan::FromHours(-2));
    ComeBack();
    EXPECT_EQ(sessions, 0);
}

TEST_F(NewSessionDetectorTest, FocusChangesInTheFirstSecondAreNotSeen) {
    LoadNow("Game");
    AdvanceSeconds(0.3);
    LeaveFor(TimeSpan::FromHours(1));
    EXPECT_EQ(sessions, 1);
    EXPECT_FALSE(NewSessionDetector::HasSetAppLoseFocusTime());

    AdvanceSeconds(1.0);
    LeaveFor(TimeSpan::FromHours(1));
    EXPECT_EQ(sessions, 2);
    EXPECT_TRUE(NewSessionDetector::HasSetAppLoseFocusTime());
}

}  // namespace
