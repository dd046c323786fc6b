/*
 * Checks that colour blending clamps only where it should, and that float channels convert to
 * bytes by rounding and clamping.
 */
#include "engine/math/Color32.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Color32;

TEST(ColorTest, LerpClampsAndLerpUnclampedDoesNot) {
    const Color from{0, 0.5f, 1, 0};
    const Color to{1, 0.5f, 0, 1};
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::Lerp(from, to, 1.5f), to);
    EXPECT_EQ(Color::LerpUnclamped(from, to, 2.0f), (Color{2, 0.5f, -1, 2}));
    EXPECT_EQ(Color(1, 1, 1).a, 1.0f);
}

TEST(ColorTest, Color32RoundsAndClampsChannels) {
    // 0.5 * 255 = 127.5 becomes 128, and the alpha of 2 is clamped to 255; truncation would give
    // 127.
    EXPECT_EQ(Color32(Color{1, 0, 0.5f, 2}), (Color32{255, 0, 128, 255}));
    EXPECT_EQ(Color32(Color{-1, 0.2f, 0.998f, 0}), (Color32{0, 51, 254, 0}));
    EXPECT_EQ(Color32(Color32{12, 34, 56, 78}.ToColor()), (Color32{12, 34, 56, 78}));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), (Color32{128, 128, 128, 128}));
}

}  // namespace
