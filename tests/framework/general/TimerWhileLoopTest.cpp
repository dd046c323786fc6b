/*
 * Drives a polling timer through simulated frames and checks when it loops, completes and stops. A
 * shared helper builds the timer around a counting condition and two callbacks, which append to
 * one story vector so that both the number and the order of calls can be compared. The fixture
 * loads a scene first, and time passes only through the step calls in each test.
 */
#include "framework/general/TimerWhileLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WeakRef.h"
#include "support/EngineTest.h"

namespace {

using Vorn::General::SetTimer;
using Vorn::General::TimerWhileLoop;

class TimerWhileLoopTest : public testing_support::EngineTest {
protected:
    TimerWhileLoopTest() {
        AddScene("Main");
        LoadNow("Main");
    }

    // Met at the given check; every call is written into the story.
    SetTimer* LoopUntilCheck(int metAt, float checkFrequency) {
        // The equality holds at one check alone: with metAt 3, checks 1 and 2 return false and
        // check 3 returns true. A timer that kept polling would loop again.
        return TimerWhileLoop::Create([this, metAt] { return ++checks == metAt; }, checkFrequency,
                                      [this] { story.push_back("complete"); }, [this] { story.push_back("loop"); });
    }

    int checks = 0;
    std::vector<std::string> story;
};

TEST_F(TimerWhileLoopTest, LoopsUntilTheConditionHoldsThenCompletesOnce) {
    SetTimer* timer = LoopUntilCheck(3, 1);
    engine::WeakRef<SetTimer> component = timer;
    engine::WeakRef<engine::GameObject> object = timer->GetGameObject();
    // Five steps of 0.5 reach 2.5, so the checks at 1 and 2 have run and the one at 3 is still
    // due.
    StepFrames(5, 0.5f);
    EXPECT_EQ(story, (std::vector<std::string>{"loop", "loop"}));
    Step(0.5f);
    EXPECT_EQ(story, (std::vector<std::string>{"loop", "loop", "complete"}));
    // Completion removes the component but leaves its game object alive.
    EXPECT_FALSE(component);
    EXPECT_TRUE(object);
    // Two more intervals pass, enough to expose a timer that still polls.
    StepFrames(4, 0.5f);
    EXPECT_EQ(checks, 3);
}

TEST_F(TimerWhileLoopTest, ItsTimerIsNamedAndKeptAcrossSceneLoadsByDefault) {
    SetTimer* timer = LoopUntilCheck(1, 1);
    EXPECT_EQ(timer->Name(), "TimerWhileLoop");
    EXPECT_NE(timer->GetGameObject()->GetScene(), engine::SceneManager::GetActiveScene());
}

TEST_F(TimerWhileLoopTest, CheckFrequencyOfZeroIsLoggedAndChecksAtEveryFrame) {
    LoopUntilCheck(3, 0);
    EXPECT_TRUE(LogContains("TimerWhileLoop: the check frequency must be above 0"));
    StepFrames(3);
    EXPECT_EQ(story, (std::vector<std::string>{"loop", "loop", "complete"}));
}

TEST_F(TimerWhileLoopTest, MissingConditionIsLoggedAndMetAtTheFirstCheck) {
    int completions = 0;
    TimerWhileLoop::Create({}, 1, [&] { ++completions; });
    EXPECT_TRUE(LogContains("TimerWhileLoop: no complete condition given"));
    Step(1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
