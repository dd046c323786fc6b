#include "app/view/WindowFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    app::WindowSize display;
    app::WindowSize expected;
};

class WindowFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, KeepsThePhoneShapeInsideTheDisplay) {
    const app::WindowSize fitted = app::FitWindow({540, 960}, GetParam().display);
    EXPECT_EQ(fitted.width, GetParam().expected.width);
    EXPECT_EQ(fitted.height, GetParam().expected.height);
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowFitTest,
                         testing::Values(FitCase{{1920, 1080}, {540, 960}},  // room enough: as asked
                                         FitCase{{1280, 800}, {450, 800}},   // too short: shrunk to its height
                                         FitCase{{400, 2000}, {400, 711}},   // too narrow: shrunk to its width
                                         FitCase{{0, 0}, {540, 960}}));      // unknown: as asked

}  // namespace
