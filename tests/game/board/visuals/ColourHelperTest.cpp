/*
 * Checks which colour a tier is given, first with colours set by hand, then with those loaded from
 * a file and those built in. A test that needs a helper loads a scene holding one. Whatever
 * decides where the colour file is read from has to be in place before that load.
 */
#include "game/board/visuals/ColourHelper.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "support/OneComponentTest.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::Color;

class ColourHelperTest : public testing_support::OneComponentTest<ColourHelper> {
protected:
    ColourHelper* MakeHelper() { return LoadWithOne("Colours"); }
};

TEST_F(ColourHelperTest, EachTierHasItsColourAndAnythingElseIsCommon) {
    ColourHelper* helper = MakeHelper();
    helper->commonColour = {0.1f, 0.1f, 0.1f};
    helper->uncommonColour = {0.2f, 0.2f, 0.2f};
    helper->rareColour = {0.3f, 0.3f, 0.3f};
    helper->epicColour = {0.4f, 0.4f, 0.4f};
    helper->legendaryColour = {0.5f, 0.5f, 0.5f};
    // The numbers 0 to 4 are the five tiers. 7 and -1 match none of them and must come back as the
    // common 0.1 grey.
    const std::pair<int, float> cases[] = {{0, 0.1f}, {1, 0.2f}, {2, 0.3f}, {3, 0.4f},
                                           {4, 0.5f}, {7, 0.1f}, {-1, 0.1f}};
    for (auto [tier, grey] : cases)
        EXPECT_EQ(helper->GetTierColour(static_cast<Tier>(tier)), Color(grey, grey, grey)) << tier;
}

TEST_F(ColourHelperTest, TheShippedTierColoursAreLoadedAndTheHelperIsTheInstance) {
    ColourHelper* helper = MakeHelper();
    EXPECT_EQ(ColourHelper::Instance(), helper);
    EXPECT_EQ(helper->GetTierColour(Tier::Legendary), Color(1.0f, 0.62f, 0.1f));
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(ColourHelperTest, ARefusedFileKeepsTheBuiltInColours) {
    testing_support::TemporaryFolder program;
    // The program folder has to be switched before MakeHelper, because the colours are read while
    // the helper loads.
    engine::DataFolders::SetProgram(program.Path());
    ASSERT_TRUE(
        engine::WriteFileAtomically(program.Path() / "assets/Tuning/TierColours.json", R"({"commonColour": "grey"})"));
    ColourHelper* helper = MakeHelper();
    // The bad entry is the common colour, yet rare is asked for, so one wrong value must not
    // disturb the other tiers.
    EXPECT_EQ(helper->GetTierColour(Tier::Rare), Color(0.25f, 0.55f, 1.0f));
    EXPECT_TRUE(LogContains("Tuning/TierColours.json: tiers: \"commonColour\" is not a colour"));
    EXPECT_TRUE(LogContains("the built-in tier colours stay"));
}

TEST_F(ColourHelperTest, WithoutAHelperInTheSceneThereIsNoInstance) {
    AddScene("Empty");
    LoadNow("Empty");
    EXPECT_EQ(ColourHelper::Instance(), nullptr);
}

}  // namespace
