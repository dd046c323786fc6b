// Merging on the game scene: merge, move and swap, the gem roll, the vault's every-25th gem,
// the new-item reveal, the forge-level merges and the animated merges with their cancellation.
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/NewItemDisplay.h"
#include "game/progression/StatTracker.h"
#include "game/progression/Vault.h"
#include "game/screens/SimpleTutorial.h"
#include "support/game/board/BoardPlayTest.h"

namespace {

using testing_support::BoardPlayTest;

class MergingTest : public BoardPlayTest {
protected:
    int LuckyGems() const {
        int gems = 0;
        for (const Vault::GemsAdded& call : Vault::Instance()->Calls())
            gems += call.sourceId == "merge" ? call.count : 0;
        return gems;
    }
    // Frames until every animated merge has landed.
    void LetMergesLand() { StepFrames(40); }
};

TEST_F(MergingTest, TwoEqualItemsMakeTheNextLevelAndTheSourceEmpties) {
    PutItems({3, 3});
    EXPECT_TRUE(Board().Merge(&Tile(1), &Tile(0), false, false));
    EXPECT_EQ(Levels()[0], 4);
    EXPECT_EQ(Tile(1).State(), TileState::Empty);
    EXPECT_TRUE(SimpleTutorial::Instance()->Completed());
}

TEST_F(MergingTest, AMergeBoostAddsLevelsUpToTheLastItem) {
    PutItems({3, 3, 3, 3});
    Board().SetMergeBoost(2);
    Board().Merge(&Tile(1), &Tile(0), false, false);
    EXPECT_EQ(Levels()[0], 6);
    Board().SetMergeBoost(20);
    Board().Merge(&Tile(3), &Tile(2), false, false);
    EXPECT_EQ(Levels()[2], LadderLength - 1);
}

TEST_F(MergingTest, ADropThatIsNoMergeMovesOrSwapsUnlessSpawningIsPaused) {
    const int last = LadderLength - 1;
    PutItems({1, 2, -1, last, last});
    EXPECT_FALSE(Board().Merge(&Tile(0), &Tile(2), false, false));
    EXPECT_EQ(Levels()[2], 1);
    EXPECT_EQ(Levels()[0], -1);
    EXPECT_FALSE(Board().Merge(&Tile(1), &Tile(2), false, false));
    EXPECT_EQ(Levels()[1], 1);
    EXPECT_EQ(Levels()[2], 2);
    // Two last-level items swap, which shows no change.
    EXPECT_FALSE(Board().Merge(&Tile(3), &Tile(4), false, false));
    EXPECT_EQ(Levels()[3], last);
    EXPECT_EQ(Levels()[4], last);

    Board().PauseSpawn(true);
    EXPECT_FALSE(Board().Merge(&Tile(1), &Tile(2), false, false));
    EXPECT_FALSE(Board().Merge(&Tile(2), &Tile(5), false, false));
    EXPECT_EQ(Levels()[1], 1);
    EXPECT_EQ(Levels()[2], 2);
    EXPECT_EQ(Levels()[5], -1);
}

// The gem roll is drawn for every merge, silent ones too: one draw, and for an automatic merge a
// second when the first is below the chance. Only a merge that is not silent gives the gem.
TEST_F(MergingTest, EveryMergeDrawsTheGemRollAndOnlyAMergeThatIsNotSilentGivesTheGem) {
    struct Case {
        const char* what;
        bool silent, isAuto;
        float first, second;
        long long draws;
        int gems;
    };
    const Case cases[] = {
        {"hand, first below", false, false, 0.05f, 0.5f, 1, 1},
        {"hand, first above", false, false, 0.5f, 0.05f, 1, 0},
        {"automatic, both below", false, true, 0.05f, 0.15f, 2, 1},
        {"automatic, second above twice the chance", false, true, 0.05f, 0.25f, 2, 0},
        {"automatic, first above", false, true, 0.5f, 0.05f, 1, 0},
        {"silent hand, first below", true, false, 0.05f, 0.05f, 1, 0},
        {"silent automatic, first below", true, true, 0.05f, 0.05f, 2, 0},
        {"silent automatic, first above", true, true, 0.5f, 0.05f, 1, 0},
    };
    Board().SetupGemChance(40);  // 0.1 a merge
    for (const Case& c : cases) {
        PutItems({1, 1});
        const int gemsBefore = LuckyGems();
        engine::Random::QueueFloats({c.first, c.second});
        const long long drawsBefore = engine::Random::DrawsMade();
        ASSERT_TRUE(Board().Merge(&Tile(1), &Tile(0), c.silent, c.isAuto)) << c.what;
        EXPECT_EQ(engine::Random::DrawsMade() - drawsBefore, c.draws) << c.what;
        EXPECT_EQ(LuckyGems() - gemsBefore, c.gems) << c.what;
        engine::Random::ClearQueued();
    }
}

TEST_F(MergingTest, EveryTwentyFifthCountedMergePutsAGemIntoTheVault) {
    for (int merge = 1; merge <= 50; ++merge) {
        PutItems({0, 0, 0, 0});
        Board().Merge(&Tile(1), &Tile(0), merge > 24 && merge <= 30, true);
        if (merge == 24) {
            EXPECT_EQ(Vault::Instance()->GemsInVault(), 0);
        }
    }
    // Six silent merges were not counted: 44 counted merges, one gem.
    EXPECT_EQ(StatTracker::Instance()->GetStat("merges"), 44);
    EXPECT_EQ(Vault::Instance()->GemsInVault(), 1);
}

TEST_F(MergingTest, ANewHighestItemIsRevealedAndStoredEvenFromASilentMerge) {
    PutItems({6, 6});
    Board().Merge(&Tile(1), &Tile(0), true, true);
    EXPECT_EQ(Board().HighestReached(), 7);
    EXPECT_EQ(Board().HighestThisRound(), 7);
    ASSERT_EQ(Board().newItemScreen->Shown().size(), 1u);
    EXPECT_EQ(Board().newItemScreen->Shown().back().itemName, "weaponDravo item 7");
    PutItems({6, 6});
    Board().Merge(&Tile(1), &Tile(0), false, false);
    EXPECT_EQ(Board().newItemScreen->Shown().size(), 1u);
}

TEST_F(MergingTest, RaisingTheForgeLevelMergesOrLiftsTheItemsLeftBelowIt) {
    PutItems({3, 2, 2, 2});
    Board().LoadForgeLevel(3);
    ASSERT_TRUE(Board().IncreaseForgeLevel());
    EXPECT_EQ(Levels(), (std::vector<int>{4, 4, -1, 3, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(Board().GetIsAppendix(3));
    EXPECT_FALSE(Board().GetIsAppendix(0));
}

TEST_F(MergingTest, SortListsTakeTheValuesOut) {
    std::vector<int> values{3, 1, 3, 2};
    EXPECT_EQ(MergeManager::SortList(values), (std::vector<int>{3, 3, 2, 1}));
    EXPECT_TRUE(values.empty());
    values = {3, 1, 2};
    EXPECT_EQ(MergeManager::InverseSortList(values), (std::vector<int>{1, 2, 3}));
}

TEST_F(MergingTest, AnAnimatedMergeFliesForAThirdOfASecondThenMerges) {
    PutItems({2, 5, 2, 5});
    ASSERT_TRUE(Board().AutoMerge(false));
    EXPECT_EQ(Tile(1).State(), TileState::Merging);
    EXPECT_EQ(Tile(3).State(), TileState::Merging);
    StepFrames(10);
    EXPECT_EQ(Tile(1).State(), TileState::Merging);
    StepFrames(12);
    EXPECT_EQ(Levels()[1], 6);
    EXPECT_EQ(Levels()[3], -1);
}

// A merge from a board that was left must not act on the new shop's tiles, even when a merge
// started on the new board meanwhile.
TEST_F(MergingTest, AMergeFromABoardThatWasLeftDoesNothing) {
    PutItems({5, 5});
    ASSERT_TRUE(Board().AutoMerge(false));
    StepFrames(3);
    Board().SelectShop(1, false);
    PutItems({5, 5, 7, 7});
    ASSERT_TRUE(Board().AutoMerge(false));
    LetMergesLand();
    const std::vector<int> levels = Levels();
    EXPECT_EQ(levels[0], 5);
    EXPECT_EQ(levels[1], 5);
    EXPECT_EQ(levels[2], 8);
    EXPECT_EQ(levels[3], -1);
}

}  // namespace
