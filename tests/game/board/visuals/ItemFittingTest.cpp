#include "game/board/visuals/ItemFitting.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

TEST(ItemFittingTest, LargerExtentFillsTheTileAndTheCentreMovesToTheMiddle) {
    // A sword-like mesh 0.5 units at its largest extent with the sword's factor 1.2 shows at 2.4.
    const ItemFit sword = ItemFitting::Fit({{0.1f, -0.2f, 0}, {0.3f, 0.3f, 0.4f}, {0.2f, 0, -1}}, 1.2f);
    EXPECT_NEAR(sword.scale, 2.4f, 1e-5f);
    EXPECT_NEAR(sword.offset.x, -0.2f, 1e-6f);
    EXPECT_NEAR(sword.offset.y, -0.05f, 1e-6f);
    EXPECT_FLOAT_EQ(sword.offset.z, 0);
}

TEST(ItemFittingTest, MeshWithoutExtentKeepsThePlainFactor) {
    EXPECT_FLOAT_EQ(ItemFitting::Fit({}, 0.875f).scale, 0.875f);
    EXPECT_FLOAT_EQ(ItemFitting::Fit({{2, 3, 0}}, 1).scale, 1);
    EXPECT_FLOAT_EQ(ItemFitting::Fit({{2, 3, 0}}, 1).offset.x, -2);
}

}  // namespace
