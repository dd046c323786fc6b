/*
 * Checks how FitTextSize shrinks text to a box and how Words splits it. Monospace stands in for a
 * real font with measures simple enough to work out by hand.
 */
#include "app/view/TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Every letter is as wide as the pixel size and half as tall again; lines break at spaces.
app::MeasureText Monospace(const std::string& text) {
    // Captures a copy of the text, since the returned function outlives the caller's argument and
    // the words are views into it.
    return [text](float size, float wrapWidth) {
        app::TextExtent extent;
        float line = 0.0f;
        int lines = 1;
        for (std::string_view word : app::Words(text)) {
            const float width = size * static_cast<float>(word.size());
            extent.widestWord = std::max(extent.widestWord, width);
            // Every word but the first on a line brings a space one letter wide. A first word is
            // never wrapped, however wide; widestWord reports it instead.
            const float withWord = line > 0.0f ? line + size + width : width;
            if (line > 0.0f && withWord > wrapWidth) {
                ++lines;
                line = width;
            } else {
                line = withWord;
            }
        }
        extent.height = static_cast<float>(lines) * size * 1.5f;
        return extent;
    };
}

TEST(TextFitTest, TextThatFitsKeepsItsSize) {
    EXPECT_FLOAT_EQ(app::FitTextSize(20, {0, 0, 200, 40}, Monospace("Upgrades")), 20);
}

TEST(TextFitTest, ALongWordShrinksUntilItIsWhole) {
    // Twelve letters at 20 need 240 pixels, so the size must drop to about 16.6 or less.
    const float size = app::FitTextSize(20, {0, 0, 200, 100}, Monospace("Achievements"));
    EXPECT_LT(size, 20);
    EXPECT_LE(size * 12, 200);
}

TEST(TextFitTest, ManyLinesShrinkUntilTheyFitTheBoxHeight) {
    const std::string text = "Forges an item every 5 seconds";
    // At size 20 this breaks into six lines, 180 high against a box of 60, and "seconds" alone is
    // 140 wide against 120.
    const float size = app::FitTextSize(20, {0, 0, 120, 60}, Monospace(text));
    EXPECT_LT(size, 20);
    EXPECT_LE(Monospace(text)(size, 120).height, 60);
}

TEST(TextFitTest, NoRoomTakesTheSmallestReadableSize) {
    // Fitting twelve letters into 10 pixels would take a size below 1, so the lower limit decides.
    EXPECT_FLOAT_EQ(app::FitTextSize(40, {0, 0, 10, 10}, Monospace("Achievements")), app::SmallestTextSize);
}

TEST(TextFitTest, WordsSplitAtSpacesAndLineBreaks) {
    const std::vector<std::string_view> words = app::Words("Gem  Store\nnow");
    EXPECT_EQ(words, (std::vector<std::string_view>{"Gem", "Store", "now"}));
}

}  // namespace
