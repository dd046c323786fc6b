/*
 * Runs work on a UiThread through its looper and checks where it runs, in what order, and whether
 * it runs at all. The posted lambdas write to the test's locals by reference, so the looper has to
 * be idle before those locals are judged. One test ends the UiThread first and posts afterwards.
 */
#include "platform/android/UiThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/EngineTest.h"

namespace {

using platform::android::UiThread;

class UiThreadTest : public testing_support::EngineTest {};

TEST_F(UiThreadTest, WorkRunsInOrderOnAThreadOfItsOwnAndFailuresDoNotStopIt) {
    std::vector<int> ran;
    std::thread::id ranOn;
    {
        UiThread uiThread;
        const auto& looper = uiThread.GetLooper();
        looper->Post([&] { ran.push_back(1); });
        // The throw costs only this piece of work: 2 still follows 1, and the message reaches the
        // log.
        looper->Post([] { throw std::runtime_error("listener broke"); });
        looper->Post([&] {
            ran.push_back(2);
            ranOn = std::this_thread::get_id();
            EXPECT_TRUE(uiThread.GetLooper()->IsLooperThread());
        });
        looper->WaitUntilIdle();
        EXPECT_FALSE(looper->IsLooperThread());
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(LogContains("Android UI thread: posted work failed: listener broke"));
}

// Posting to a looper whose thread has ended is harmless: the work is dropped.
TEST_F(UiThreadTest, WorkPostedAfterTheThreadEndedIsDropped) {
    // Declared outside the block so that the looper outlives the UiThread it came from.
    std::shared_ptr<platform::android::Looper> looper;
    std::atomic<int> runs = 0;
    {
        UiThread uiThread;
        looper = uiThread.GetLooper();
    }
    looper->Post([&] { ++runs; });
    looper->WaitUntilIdle();
    EXPECT_EQ(runs, 0);
}

}  // namespace
