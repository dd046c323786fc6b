#include <gtest/gtest.h>

#include <limits>

#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::Time;
using testing_support::CallList;
using testing_support::Recorder;

class FrameLoopTest : public testing_support::EngineTest {
protected:
    FrameLoopTest() {
        AddScene("Main");
        LoadNow("Main");
        recorder = GameObject::Create("R")->AddComponent<Recorder>(&calls);
        Step();
        calls.clear();
    }

    CallList calls;
    Recorder* recorder = nullptr;
};

TEST_F(FrameLoopTest, OneFramesDeltaIsCappedOnlyInScaledTime) {
    double gameBefore = Time::GameTime();
    int framesBefore = Time::FrameCount();
    Step(2.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
    EXPECT_NEAR(Time::GameTime() - gameBefore, 1.0 / 3.0, 1e-6);
    EXPECT_EQ(Time::FrameCount(), framesBefore + 1);

    Time::SetTimeScale(0.5f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime * 0.5f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), Time::UnscaledTime(), 1e-9);
}

TEST_F(FrameLoopTest, InvalidDeltasAndScalesAreLoggedAndTakenAsZero) {
    double before = Time::UnscaledTime();
    Step(-1.0f);
    Step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::UnscaledTime(), before);
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(LogContains("Frame delta"));
    EXPECT_TRUE(LogContains("Time scale"));
}

TEST_F(FrameLoopTest, UpdateHookRunsAfterUpdatesAndBeforeLateUpdates) {
    auto hook = engine::FrameLoop::UpdateHook().Subscribe([&] { calls.push_back("hook"); });
    Step();
    EXPECT_EQ(calls, (CallList{"R:Update", "hook", "R:LateUpdate"}));
}

TEST_F(FrameLoopTest, BackgroundAndReturnDeliverFocusAndPauseInOrder) {
    auto* disabled = GameObject::Create("Off")->AddComponent<Recorder>(&calls);
    disabled->SetEnabled(false);
    calls.clear();
    GoToBackground();
    GoToBackground();  // already there: nothing new
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_TRUE(Application::IsPaused());
    ComeBack();
    EXPECT_EQ(calls, (CallList{"R:Focus(false)", "R:Pause(true)", "R:Pause(false)", "R:Focus(true)"}));
}

// The quit's save is the last thing that changes state: no frame runs after it.
TEST_F(FrameLoopTest, QuitBetweenFramesLeavesAndExitsAtOnce) {
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_TRUE(Application::ShouldExit());
    Step();  // nothing runs after the exit
    EXPECT_EQ(calls, (CallList{"R:Focus(false)", "R:Pause(true)", "R:Quit"}));
}

TEST_F(FrameLoopTest, QuitDuringAFrameIsDeliveredAtItsEnd) {
    recorder->onUpdate = [this] {
        recorder->onUpdate = nullptr;
        Application::Quit();
    };
    Step();
    EXPECT_TRUE(Application::ShouldExit());
    Step();
    EXPECT_EQ(calls, (CallList{"R:Update", "R:LateUpdate", "R:Focus(false)", "R:Pause(true)", "R:Quit"}));
}

TEST_F(FrameLoopTest, QuitFromTheBackgroundDeliversNothingTwice) {
    GoToBackground();
    Application::Quit();
    ComeBack();  // too late: the application is leaving
    Step();
    EXPECT_EQ(calls, (CallList{"R:Focus(false)", "R:Pause(true)", "R:Quit"}));
}

TEST_F(FrameLoopTest, SettingsForTheWindowPlayerAreKept) {
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetTargetFrameRate(60);
    Application::SetSleepTimeout(Application::NeverSleep);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::SleepTimeout(), Application::NeverSleep);
}

}  // namespace
