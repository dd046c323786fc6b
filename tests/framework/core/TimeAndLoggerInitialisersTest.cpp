/*
 * Runs the framework's load initialisers through one load frame, then checks that the logger and
 * the time helper are ready and that a callback given to the callback controller has run by the
 * end of the next frame. The test is repeated for both initialiser orders, so no result may rest
 * on which initialiser goes first.
 */
#include "framework/core/FrameworkLoadInitialisers.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/general/ThreadSafeCallbackController.h"
#include "framework/helper/TimeHelper.h"
#include "support/framework/general/BroadcastFrameTest.h"

namespace {

// The list runs before the first scene, in either order, with nothing else set up first.
class TimeAndLoggerInitialisersTest : public testing_support::BroadcastFrameTest,
                                      public ::testing::WithParamInterface<engine::InitialiserOrder> {};

TEST_P(TimeAndLoggerInitialisersTest, WireTimeHelpersAndLoggerBeforeAnyScene) {
    runtime.SetLoadInitialisers(Vorn::Core::FrameworkLoadInitialisers(), GetParam());
    BroadcastLoadFrame(kFrame);
    EXPECT_TRUE(Vorn::Debugging::DebugLogger::IsInitialized());
    EXPECT_TRUE(Vorn::Helper::TimeHelper::IsLikelyInDeltaTimeIncreaseFromSceneLoad());
    bool handedOver = false;
    // The callback writes to a local by reference, so it has to run before the test returns.
    Vorn::General::ThreadSafeCallbackController::CallbackOnThreadSafe([&] { handedOver = true; });
    BroadcastFrame();
    EXPECT_TRUE(handedOver);
    EXPECT_EQ(ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Orders, TimeAndLoggerInitialisersTest,
                         ::testing::Values(engine::InitialiserOrder::AsListed, engine::InitialiserOrder::Reversed));

}  // namespace
