#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::PointerPhase;

class InputTest : public testing_support::EngineTest {
protected:
    InputTest() {
        AddScene("Main");
        LoadNow("Main");
    }
    struct Edges {
        bool down, held, up;
        bool operator==(const Edges&) const = default;
    };
    static Edges Primary() { return {Input::GetMouseButtonDown(), Input::GetMouseButton(), Input::GetMouseButtonUp()}; }
};

TEST_F(InputTest, PrimaryPointerEdgesLastOneFrame) {
    Input::FeedPointer(PointerPhase::Down, {10, 20});
    Step();
    EXPECT_EQ(Primary(), (Edges{true, true, false}));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector2{10, 20}));
    Step();
    EXPECT_EQ(Primary(), (Edges{false, true, false}));
    Input::FeedPointer(PointerPhase::Move, {30, 40});
    Input::FeedPointer(PointerPhase::Up, {30, 40});
    Step();
    EXPECT_EQ(Primary(), (Edges{false, false, true}));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector2{30, 40}));
    Step();
    EXPECT_EQ(Primary(), (Edges{false, false, false}));

    // A press and release between two frames shows both edges in the one frame.
    Input::FeedPointer(PointerPhase::Down, {1, 1});
    Input::FeedPointer(PointerPhase::Up, {1, 1});
    Step();
    EXPECT_EQ(Primary(), (Edges{true, false, true}));
}

TEST_F(InputTest, TouchesAreThePointersHeldInPressOrder) {
    Input::FeedPointer(PointerPhase::Down, {100, 100}, 0);
    Input::FeedPointer(PointerPhase::Down, {300, 100}, 1);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (engine::Vector2{300, 100}));
    Input::FeedPointer(PointerPhase::Move, {350, 150}, 1);
    Input::FeedPointer(PointerPhase::Up, {100, 100}, 0);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{350, 150}));
    // The second finger is no primary pointer.
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST_F(InputTest, BackKeyAndWheelAreSeenForOneFrame) {
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedScroll({0, 1});
    Input::FeedScroll({0, 2});
    Step();
    EXPECT_TRUE(Input::BackKeyPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::MouseScrollDelta(), (engine::Vector2{0, 3}));
    Step();
    EXPECT_FALSE(Input::BackKeyPressed());
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::MouseScrollDelta(), (engine::Vector2{0, 0}));
    // A repeated down while held is no new press.
    Input::FeedKey(KeyCode::Escape, true);
    Step();
    EXPECT_FALSE(Input::BackKeyPressed());
    Input::FeedKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, HandheldFollowsTheDeviceType) {
    EXPECT_TRUE(Input::IsHandheld());
    engine::Device::SetType(engine::DeviceType::Desktop);
    EXPECT_FALSE(Input::IsHandheld());
}

}  // namespace
