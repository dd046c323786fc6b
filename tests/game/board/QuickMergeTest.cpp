// The quick merge on the game scene: the prompt and its confirmation, the price, the waves and
// the cooldown, and a shop switch in the middle of the waves.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/haptic/HapticManager.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/QuickMergeState.h"
#include "game/board/wallet/CurrencyController.h"
#include "support/game/board/BoardPlayTest.h"

namespace {

using testing_support::BoardPlayTest;
using Vorn::Haptic::HapticManager;
using Vorn::Haptic::HapticType;

class QuickMergeTest : public BoardPlayTest {
protected:
    QuickMergeTest() {
        Board().PauseSpawn(true);  // no new items between the waves
        SetGems(5);
    }

    void SetGems(double gems) { Wallet().AddCurrency(Currency::Gems, gems - Wallet().currentGems); }
    const std::string& Message() const { return Board().quickMergeText->text; }
    int MergingTiles() const {
        int merging = 0;
        for (int i = 0; i < SlotCount; ++i) merging += Tile(i).State() == TileState::Merging ? 1 : 0;
        return merging;
    }
    void Confirm() {
        Board().QuickMergeItems();
        Step();
        Board().QuickMergeItems();
        Step();
    }
};

TEST_F(QuickMergeTest, TheSecondTapWithinThreeSecondsSpendsFiveGemsAndRunsTheWaves) {
    PutItems({2, 2, 2, 2, 1, 1});
    Board().QuickMergeItems();
    Step();
    EXPECT_TRUE(Board().QuickMergeWaiting());
    EXPECT_EQ(Message(), "Tap again to QUICK MERGE!");
    Board().QuickMergeItems();
    Step();
    EXPECT_FALSE(Board().CanQuickMerge());
    EXPECT_EQ(Wallet().currentGems, 0);
    // The first wave: two pairs of level 2 and one of level 1, highest levels first.
    EXPECT_EQ(MergingTiles(), 6);
    StepFrames(14);
    EXPECT_EQ(Tile(0).ItemIndex(), 3);
    EXPECT_EQ(Tile(2).ItemIndex(), 3);
    EXPECT_EQ(Levels()[4], 2);
    EXPECT_EQ(Tile(1).State(), TileState::Empty);
    // The second wave merges the two new level-3 items; the third finds nothing.
    StepFrames(20);
    EXPECT_EQ(Levels(), (std::vector<int>{4, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1}));
    // Each wave's haptic, and the reveal's of each new highest item.
    EXPECT_EQ(HapticManager::Played(),
              (std::vector<HapticType>{HapticType::Selection, HapticType::Light, HapticType::Soft, HapticType::Light}));
}

TEST_F(QuickMergeTest, ACooldownOfFifteenSecondsFollowsTheLastWave) {
    PutItems({2, 2});
    Confirm();
    AdvanceSeconds(1);
    Board().QuickMergeItems();
    EXPECT_EQ(Message(), "QUICK MERGE cooling down");
    const float fill = Board().quickMergeCooldown->FillAmount();
    EXPECT_GT(fill, 0.8f);
    EXPECT_LT(fill, 1.0f);
    AdvanceSeconds(13);
    EXPECT_FALSE(Board().CanQuickMerge());
    AdvanceSeconds(1.5);
    EXPECT_TRUE(Board().CanQuickMerge());
    EXPECT_EQ(Board().quickMergeCooldown->FillAmount(), 0);
}

TEST_F(QuickMergeTest, APromptLeftAloneGoesAfterThreeSecondsAndTheNextTapPromptsAgain) {
    PutItems({2, 2});
    Board().QuickMergeItems();
    AdvanceSeconds(2.9);
    EXPECT_TRUE(Board().QuickMergeWaiting());
    AdvanceSeconds(0.5);
    EXPECT_FALSE(Board().QuickMergeWaiting());
    EXPECT_TRUE(Message().empty());
    EXPECT_EQ(Wallet().currentGems, 5);
    Board().QuickMergeItems();
    EXPECT_TRUE(Board().QuickMergeWaiting());
}

TEST_F(QuickMergeTest, FewerThanFiveGemsIsRefusedWithAMessage) {
    SetGems(4);
    PutItems({2, 2});
    Board().QuickMergeItems();
    EXPECT_EQ(Message(), "5 Gems required to QUICK MERGE");
    EXPECT_FALSE(Board().QuickMergeWaiting());
    AdvanceSeconds(3);
    EXPECT_TRUE(Message().empty());
    EXPECT_EQ(Wallet().currentGems, 4);
}

// The price stands on the button, and the refusal names the same price.
TEST_F(QuickMergeTest, TheButtonAndItsRefusalNameThePrice) {
    const std::string cost = std::to_string(static_cast<int>(QuickMergeState::Cost));
    const engine::GameObject* button = Board().quickMergeCooldown->GetGameObject()->GetParent();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Find("Label")->GetComponent<engine::Text>()->text, "Quick Merge for " + cost + " gems");
    SetGems(QuickMergeState::Cost - 1);
    Board().QuickMergeItems();
    EXPECT_EQ(Message().substr(0, cost.size() + 1), cost + " ");
}

// The waves stop when a shop switch cancels their merges, and the cooldown still ends.
TEST_F(QuickMergeTest, AShopSwitchStopsTheWavesAndStartsTheCooldown) {
    PutItems({2, 2, 1, 1});
    Confirm();
    Board().SelectShop(1, false);
    PutItems({4, 4, 3, 3});
    AdvanceSeconds(2);
    EXPECT_EQ(Levels(), (std::vector<int>{4, 4, 3, 3, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(Board().CanQuickMerge());
    AdvanceSeconds(14);
    EXPECT_TRUE(Board().CanQuickMerge());
}

}  // namespace
