/*
 * Drives a countdown timer frame by frame and checks its remaining time, its reports and the life
 * of the object it sits on. Some timers come from a helper that sets a duration and activates,
 * some from the one-call start that names its object and can repeat, and some are placed on
 * inactive objects like scene content. Steps are given in seconds, and nearly all are exact in
 * binary floating point, which lets most tests compare remaining times for equality. The duration
 * has to be set before activation, since activating a stopped timer fills the remaining time from
 * it.
 */
#include "framework/general/SetTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "support/EngineTest.h"
#include "support/framework/general/TimerReports.h"

namespace {

using testing_support::TimerReports;
using Vorn::General::SetTimer;

class SetTimerTest : public testing_support::EngineTest {
protected:
    SetTimerTest() {
        AddScene("Main");
        LoadNow("Main");
    }

    // A running real-time timer of `duration` seconds.
    static SetTimer* Running(float duration) {
        SetTimer* timer = SetTimer::CreateTimerInScene("Countdown");
        timer->SetTimerDuration(duration);
        timer->ActivateTimer(true);
        return timer;
    }
};

TEST_F(SetTimerTest, RepeatingTimerStartsItsNextRoundShorterByTheOvershoot) {
    int completions = 0;
    SetTimer* timer = SetTimer::StartTimer(
        3, [&] { ++completions; }, true);
    Step(1.6f);
    Step(1.6f);  // 0.2 s past the end
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timer->TimerIsActive());
    // Two steps of 1.6 s make 3.2 s, which is 0.2 s over the 3 s round, so 2.8 s are left. 1.6 is
    // not exact in binary, hence the tolerance.
    EXPECT_NEAR(timer->TimeRemaining(), 2.8, 1e-5);
    EXPECT_FALSE(timer->GetGameObject()->IsDestroyRequested());
    // The second round needs only 2.8 s: 2 s leave 0.8 s, and the next 1 s step ends it.
    Step(2.0f);
    Step(1.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(SetTimerTest, PauseStopsTheCountWhileTimeAndFractionReportsGoOn) {
    SetTimer* timer = Running(10);
    TimerReports reports(*timer);
    Step(1);
    timer->SetPaused(true);
    StepFrames(2, 1);
    // The first 9 comes from the running step and the other two from the paused frames, which
    // still report an unchanged time.
    EXPECT_EQ(reports.times, (std::vector<double>{9, 9, 9}));
    EXPECT_EQ(reports.fractions, (std::vector<float>{0.1f, 0.1f, 0.1f}));
    // Whole seconds are reported on a change, so the two paused frames add no entry.
    EXPECT_EQ(reports.seconds, (std::vector<int>{9}));

    timer->SetPaused(false);
    Step(1);
    EXPECT_EQ(timer->TimeRemaining(), 8);
    EXPECT_EQ(reports.seconds, (std::vector<int>{9, 8}));
}

TEST_F(SetTimerTest, WholeSecondsAreRoundedUpAndCompletionIsAnnouncedOnce) {
    SetTimer* timer = Running(5);
    TimerReports reports(*timer);
    // 1.2 s is shown as 2, while exactly 1.0 stays 1, so zero appears only when nothing is left.
    for (double remaining : {1.2, 1.0, 0.0}) {
        timer->SetTimeRemaining(remaining);
        timer->Refresh();
    }
    // A further refresh at zero must add neither a second report nor a second completion.
    timer->Refresh();
    EXPECT_EQ(reports.seconds, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(reports.wiredSeconds, reports.seconds);
    EXPECT_EQ(reports.completions, 1);
    EXPECT_EQ(reports.wiredCompletions, 1);
    EXPECT_FALSE(timer->TimerIsActive());
}

TEST_F(SetTimerTest, ActivationRestartsAStoppedTimerAndLeavesARunningOneAlone) {
    SetTimer* timer = Running(10);
    TimerReports reports(*timer);
    StepFrames(6, 1);
    timer->ActivateTimer(true);
    // 10 s less six steps of 1 s; a restart here would have put it back to 10.
    EXPECT_EQ(timer->TimeRemaining(), 4);

    // Stopping by hand sets the remaining time to zero but does not count as completing, as the
    // zero completions at the end show.
    timer->ActivateTimer(false);
    EXPECT_EQ(timer->TimeRemaining(), 0);
    EXPECT_FALSE(timer->TimerIsActive());
    timer->ActivateTimer(true);
    EXPECT_EQ(timer->TimeRemaining(), 10);
    EXPECT_EQ(reports.completions, 0);
}

TEST_F(SetTimerTest, FirstFrameAfterFocusComesBackIsNotCounted) {
    SetTimer* timer = Running(10);
    Step(1);
    GoToBackground();
    ComeBack();
    // This 5 s frame stands for the time spent in the background and is dropped, so 9 s remain;
    // the next 1 s step counts as usual.
    Step(5);
    EXPECT_EQ(timer->TimeRemaining(), 9);
    Step(1);
    EXPECT_EQ(timer->TimeRemaining(), 8);
}

TEST_F(SetTimerTest, StartTimerWithZeroDurationCompletesInTheCallAndGoes) {
    int completions = 0;
    SetTimer* timer = SetTimer::StartTimer(0, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(timer->Name(), "Timer 0s");
    // The completion has already run inside the start call, but the object is still there until
    // the next frame. The weak reference can be tested after it has gone.
    engine::WeakRef<engine::GameObject> object = timer->GetGameObject();
    Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(completions, 1);
}

TEST_F(SetTimerTest, StartTimerNamesItsObjectAndDestroysItAfterTheOneRound) {
    int completions = 0;
    SetTimer* timer = SetTimer::StartTimer(2.5f, [&] { ++completions; });
    EXPECT_EQ(timer->Name(), "Timer 2.5s");
    EXPECT_EQ(SetTimer::StartTimer(1, {}, false, "Retry")->Name(), "Retry");
    engine::WeakRef<engine::GameObject> object = timer->GetGameObject();
    // 2 s of the 2.5 s have passed here, so the object must still exist; the half second that
    // follows ends the round and removes it.
    StepFrames(2, 1);
    EXPECT_TRUE(object);
    Step(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(object);
}

TEST_F(SetTimerTest, ScaledTimeFollowsTheTimeScaleAndTheMultiplier) {
    SetTimer* scaled = Running(10);
    scaled->SetToUseUnscaledTime(false);
    SetTimer* doubled = Running(10);
    doubled->SetDeltaTimeMultiplier(2);
    engine::Time::SetTimeScale(0.5f);
    // Four frames of 0.25 s are 1 s of real time. At half time scale the scaled timer loses 0.5 s,
    // while the doubled one ignores the scale and loses 2 s.
    StepFrames(4, 0.25f);
    EXPECT_EQ(scaled->TimeRemaining(), 9.5);
    EXPECT_EQ(doubled->TimeRemaining(), 8);
}

TEST_F(SetTimerTest, ActivationBeforeTheObjectWakesIsKept) {
    engine::GameObject* object = engine::GameObject::Create("Asleep");
    object->SetActive(false);
    auto* timer = object->AddComponent<SetTimer>();
    timer->SetTimerDuration(3);
    // The object has not woken yet, so waking must not overwrite the running state and the 3 s set
    // here.
    timer->ActivateTimer(true);
    object->SetActive(true);
    EXPECT_TRUE(timer->TimerIsActive());
    EXPECT_EQ(timer->TimeRemaining(), 3);
}

TEST_F(SetTimerTest, SceneSettingsStartTheTimerAndRestartItOnEnable) {
    engine::GameObject* object = engine::GameObject::Create("Placed");
    object->SetActive(false);
    auto* timer = object->AddComponent<SetTimer>();
    timer->SetTimerDuration(5);
    timer->SetToUseUnscaledTime(true);
    timer->activateTimerOnStart = true;
    object->SetActive(true);
    // Activating the object does not start the count by itself; that happens in the first stepped
    // frame, which already counts, so two steps leave 3 of 5 s.
    EXPECT_FALSE(timer->TimerIsActive());
    StepFrames(2, 1);
    EXPECT_TRUE(timer->TimerIsActive());
    EXPECT_EQ(timer->TimeRemaining(), 3);

    timer->resetAndActivateOnEnable = true;
    // Enabling again restarts the timer within the call, so the full 5 s are back without a step
    // in between.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(timer->TimeRemaining(), 5);
    EXPECT_TRUE(timer->TimerIsActive());
}

TEST_F(SetTimerTest, RemainingTimeGrowsOnlyWhileActive) {
    SetTimer* timer = Running(10);
    // The remaining time may exceed the duration: 10 + 2 gives 12. On a stopped timer the same
    // call changes nothing.
    timer->IncrementRemainingTime(2);
    EXPECT_EQ(timer->TimeRemaining(), 12);
    timer->ActivateTimer(false);
    timer->IncrementRemainingTime(2);
    EXPECT_EQ(timer->TimeRemaining(), 0);
}

}  // namespace
