#include <gtest/gtest.h>

#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace {

using engine::Application;
using testing_support::CallList;

// A system window (a native alert) over the app takes the focus without pausing it.
class SystemWindowFocusTest : public testing_support::EngineTest {
protected:
    SystemWindowFocusTest() {
        AddScene("Main");
        LoadNow("Main");
        engine::GameObject::Create("App")->AddComponent<testing_support::Recorder>(&calls, "App");
        Step();
        calls.clear();
    }

    CallList calls;
};

TEST_F(SystemWindowFocusTest, BetweenFramesTheFocusGoesAndComesBackAtOnce) {
    Application::SetSystemWindowShown(true);
    EXPECT_EQ(calls, (CallList{"App:Focus(false)"}));
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());
    Application::SetSystemWindowShown(false);
    EXPECT_EQ(calls, (CallList{"App:Focus(false)", "App:Focus(true)"}));
}

// Focus changes arrive between frames, so a window shown during a frame is felt at its end.
TEST_F(SystemWindowFocusTest, AskedDuringAFrameTheChangeArrivesAtItsEnd) {
    bool focusedInFrame = false;
    auto hook = engine::FrameLoop::UpdateHook().Subscribe([&] {
        Application::SetSystemWindowShown(true);
        focusedInFrame = Application::IsFocused();
    });
    Step();
    hook.Reset();
    EXPECT_TRUE(focusedInFrame);
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "App:Focus(false)"), 1);
}

TEST_F(SystemWindowFocusTest, ComingBackLeavesTheFocusWithTheWindowUntilItCloses) {
    Application::SetSystemWindowShown(true);
    GoToBackground();
    ComeBack();
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_EQ(calls, (CallList{"App:Focus(false)", "App:Pause(true)", "App:Pause(false)"}));
    Application::SetSystemWindowShown(false);
    EXPECT_TRUE(Application::IsFocused());

    // Closed while the app is away: the return brings the focus back.
    Application::SetSystemWindowShown(true);
    GoToBackground();
    Application::SetSystemWindowShown(false);
    EXPECT_FALSE(Application::IsFocused());
    ComeBack();
    EXPECT_TRUE(Application::IsFocused());
}

}  // namespace
