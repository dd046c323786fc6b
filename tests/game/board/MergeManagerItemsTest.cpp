/*
 * Checks that item names, types, colours and rotations are looked up in the ladder of the selected
 * shop.
 */
#include <gtest/gtest.h>

#include "game/board/MergeManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

class MergeManagerItemsTest : public GameSceneTest {};

TEST_F(MergeManagerItemsTest, TheItemLookupsFollowTheCurrentShopsLadder) {
    // Shop 1 is chosen first because the lookups take no shop argument.
    Board().SelectShop(1, false);
    EXPECT_EQ(Board().GetName(3), "shop1 item 3");
    EXPECT_EQ(Board().GetItemType(4), ItemType::Bow);
    EXPECT_EQ(Board().GetMaxIndex(), 9);
    EXPECT_EQ(Board().allItems().size(), 10u);

    // Every paint of the test tables is red, green and blue with a white band.
    const ColourProfile painted{
        engine::Color::Red(), engine::Color::Green(), engine::Color::White(), engine::Color::Blue(), 0.25f, 0.5f};
    // The same profile is reached by colour pair, by item data and by index.
    EXPECT_EQ(Board().GetColourProfile(ItemColour::Purple, SecondaryColour::Silver), painted);
    EXPECT_EQ(Board().GetColourProfile(*Board().GetItemData(2)), painted);
    EXPECT_EQ(Board().GetProfileAtIndex(2), painted);
    // The ladder ends at index 9, so 10 yields a default profile instead of failing.
    EXPECT_EQ(Board().GetProfileAtIndex(10), ColourProfile{});
    EXPECT_EQ(Board().GetRotation(6), engine::Vector3(-45, 90, -90));  // level 6 is a dagger
}

}  // namespace
