/*
 * Exercises colour comparison, stepping, alpha changes and blending, in two styles. ColorHelper
 * returns a new colour and leaves its input alone, while ColorExtensions writes the result into
 * the colour it is given. Both comparison entry points run on the same table so that they cannot
 * drift apart.
 */
#include "framework/helper/ColorHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/helper/ColorExtensions.h"

namespace {

using engine::Color;
using Vorn::Helper::ColorExtensions;
using Vorn::Helper::ColorHelper;

struct CompareCase {
    const char* name;
    Color first;
    Color second;
    bool equal;
    bool equalIgnoringAlpha;
};

TEST(ColorHelperTest, ComparisonsAreApproximatePerChannel) {
    // The tolerance lies between the cases: a channel difference of about 0.0000002 still counts
    // as equal, one of 0.001 does not.
    const std::vector<CompareCase> cases = {
        {"same", {0.2f, 0.4f, 0.6f, 0.8f}, {0.2f, 0.4f, 0.6f, 0.8f}, true, true},
        {"within a millionth", {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5000002f, 1}, true, true},
        {"zero and a denormal", {0, 0, 0, 0}, {1e-44f, 0, 0, 0}, true, true},
        {"red off by a thousandth", {0.5f, 0.5f, 0.5f, 1}, {0.501f, 0.5f, 0.5f, 1}, false, false},
        {"alpha only", {0.1f, 0.2f, 0.3f, 1}, {0.1f, 0.2f, 0.3f, 0}, false, true},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorHelper::CompareColours(c.first, c.second), c.equal);
        EXPECT_EQ(ColorHelper::CompareColoursIgnoringAlpha(c.first, c.second), c.equalIgnoringAlpha);
        EXPECT_EQ(ColorExtensions::CompareButIgnoreAlpha(c.first, c.second), c.equalIgnoringAlpha);
    }
}

TEST(ColorHelperTest, MoveTowardStepsEachChannelAndLandsWhenCloserThanTheStep) {
    const Color from{0, 0, 0.5f, 1};
    const Color to{1, 0.05f, -1, 1};
    // With a step of 0.1, red goes from 0 to 0.1 and blue falls from 0.5 to 0.4. Green is just
    // 0.05 away, so it lands on its target without overshooting, and alpha is already there.
    const Color moved = ColorHelper::MoveToward(from, to, 0.1f);
    EXPECT_FLOAT_EQ(moved.r, 0.1f);
    EXPECT_FLOAT_EQ(moved.g, 0.05f);
    EXPECT_FLOAT_EQ(moved.b, 0.4f);
    EXPECT_FLOAT_EQ(moved.a, 1.0f);
    // The largest distance is 1.5, so a step of 10 lands each channel exactly.
    EXPECT_EQ(ColorHelper::MoveToward(from, to, 10.0f), to);
}

TEST(ColorHelperTest, HelperReturnsCopiesWhileExtensionsChangeTheColour) {
    const Color original{0.1f, 0.2f, 0.3f, 1};
    EXPECT_EQ(ColorHelper::UpdateAlpha(original, 0.25f), Color(0.1f, 0.2f, 0.3f, 0.25f));
    EXPECT_EQ(original.a, 1.0f);

    Color changed = original;
    ColorExtensions::UpdateAlpha(changed, 0.25f);
    EXPECT_EQ(changed, Color(0.1f, 0.2f, 0.3f, 0.25f));
    // Alpha moves from 0.25 by 0.5 to 0.75, short of its target of 1.
    ColorExtensions::MoveToward(changed, Color(0.1f, 0.2f, 0.3f, 1), 0.5f);
    EXPECT_EQ(changed, Color(0.1f, 0.2f, 0.3f, 0.75f));
}

TEST(ColorHelperTest, LerpInPlaceClampsTheStrength) {
    const Color from{0, 0, 0, 0};
    const Color to{1, 0.5f, -1, 1};
    const std::vector<std::pair<float, Color>> cases = {
        {0.5f, {0.5f, 0.25f, -0.5f, 0.5f}}, {0.0f, from}, {-1.0f, from}, {1.0f, to}, {2.0f, to}};
    for (const auto& [strength, expected] : cases) {
        // Starts afresh for each strength because Lerp overwrites its first argument.
        Color colour = from;
        ColorExtensions::Lerp(colour, to, strength);
        EXPECT_EQ(colour, expected) << strength;
    }
}

}  // namespace
