#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using engine::Input;
using engine::KeyCode;

class BackKeyCaptureTest : public testing_support::EngineTest {
protected:
    void Feed(bool down) {
        Input::FeedKey(KeyCode::Escape, down);
        Step();
    }
};

TEST_F(BackKeyCaptureTest, PressesWhileCapturedNeverReachTheApp) {
    Input::SetBackKeyCaptured(true);
    Feed(true);
    EXPECT_FALSE(Input::BackKeyPressed());
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Feed(false);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));

    Input::SetBackKeyCaptured(false);
    Feed(true);
    EXPECT_TRUE(Input::BackKeyPressed());
}

TEST_F(BackKeyCaptureTest, AKeyHeldBeforeTheCaptureIsStillLetGo) {
    Feed(true);
    Input::SetBackKeyCaptured(true);
    Feed(false);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Other keys are not held back.
    Input::FeedKey(KeyCode::Return, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

}  // namespace
