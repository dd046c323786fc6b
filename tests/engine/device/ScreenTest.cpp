#include "engine/device/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

TEST(ScreenTest, DefaultsAreAPortraitPhoneWithAFullScreenSafeArea) {
    engine::Runtime runtime;
    EXPECT_EQ(engine::Screen::Width(), 1080);
    EXPECT_EQ(engine::Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(engine::Screen::Dpi(), 440);
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::ScreenRect{0, 0, 1080, 1920}));
}

TEST(ScreenTest, UnsetSafeAreaFollowsTheResolutionAndASetOneStays) {
    engine::Runtime runtime;
    engine::Screen::SetResolution(2400, 1080);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::ScreenRect{0, 0, 2400, 1080}));

    engine::Screen::SetSafeArea({0, 0, 1080, 1800});
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::ScreenRect{0, 0, 1080, 1800}));
    engine::Screen::ResetSafeArea();
    EXPECT_EQ(engine::Screen::SafeArea(), (engine::ScreenRect{0, 0, 1080, 1920}));
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
}

}  // namespace
