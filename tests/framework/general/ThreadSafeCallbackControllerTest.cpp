/*
 * Checks that actions handed over from any thread are held back and run in order when the next
 * frame is broadcast. Initialising in the fixture connects the queue to those frames; handing over
 * an action merely stores it. Every test then broadcasts frames by hand and looks at which actions
 * have run.
 */
#include "framework/general/ThreadSafeCallbackController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/framework/general/BroadcastFrameTest.h"

namespace {

using Vorn::General::ThreadSafeCallbackController;

class ThreadSafeCallbackControllerTest : public testing_support::BroadcastFrameTest {
protected:
    ThreadSafeCallbackControllerTest() { ThreadSafeCallbackController::Initialize(); }
    std::vector<std::string> ran;
};

TEST_F(ThreadSafeCallbackControllerTest, ActionsFromOtherThreadsRunAtTheNextFrameInOrder) {
    std::thread platformThread([this] {
        ThreadSafeCallbackController::CallbackOnThreadSafe([this] { ran.push_back("first"); });
        ThreadSafeCallbackController::CallbackOnThreadSafe([this] { ran.push_back("second"); });
    });
    // Joining ensures that both actions are queued, in order, before the test looks at the list.
    platformThread.join();
    EXPECT_TRUE(ran.empty());
    BroadcastFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // The queue was emptied by the first frame, so a second one must not run the actions again.
    BroadcastFrame();
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(ThreadSafeCallbackControllerTest, ActionHandedOverInADrainWaitsForTheNextFrame) {
    ThreadSafeCallbackController::CallbackOnThreadSafe([this] {
        ran.push_back("outer");
        // Queued while the batch is running, so it belongs to the next one; an action that
        // requeues itself therefore cannot hold up a frame.
        ThreadSafeCallbackController::CallbackOnThreadSafe([this] { ran.push_back("inner"); });
    });
    BroadcastFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer"}));
    BroadcastFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(ThreadSafeCallbackControllerTest, FailingActionIsLoggedAndTheRestOfItsBatchRuns) {
    ThreadSafeCallbackController::CallbackOnThreadSafe([] { throw std::runtime_error("button handler broke"); });
    ThreadSafeCallbackController::CallbackOnThreadSafe([this] { ran.push_back("after"); });
    // The exception is caught for the single action and does not leave this call, so the next
    // action still runs.
    BroadcastFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    EXPECT_TRUE(LogContains("button handler broke"));
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(ThreadSafeCallbackControllerTest, InitializingTwiceDrainsOnce) {
    // The fixture has already initialised once; a second subscription to the frames must not
    // result.
    ThreadSafeCallbackController::Initialize();
    int runs = 0;
    ThreadSafeCallbackController::CallbackOnThreadSafe([&] { ++runs; });
    BroadcastFrame();
    EXPECT_EQ(runs, 1);
}

}  // namespace
