/*
 * Checks how lucky boxes draw runes, show them and survive a restart. The template tests feed
 * single draws into the weights; the manager tests run in the game scene with three templates of
 * known odds. A queue text goes into Setup, which grants the first box's runes at once and stores
 * the tiers still to come, and PressDone moves on to the next box. Random draws are queued ahead
 * of the call that uses them, so their order matters. The restart tests rely on the stored queue
 * being emptied once its boxes are granted.
 */
#include "game/progression/LuckyBoxManager.h"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/RewardSlot.h"
#include "game/progression/RuneManager.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveManager.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIScreen.h"
#include "support/EngineTest.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::EngineTest;
using testing_support::GameSceneTest;

// Only the weights matter to these tests; the tier, name and single row are filler.
LuckyBoxTemplate Box(std::vector<float> probabilities) { return {Tier::Rare, "box", {1}, std::move(probabilities)}; }

class LuckyBoxTemplateTest : public EngineTest {};

TEST_F(LuckyBoxTemplateTest, TheDrawWalksTheWeightsInOrder) {
    struct Case {
        float draw;
        std::vector<float> weights;
        Tier tier;
    };
    const std::vector<float> usual{70, 25, 5, 0, 0};
    // The draw is a share of the weights' sum. With 70, 25, 5 a draw of 0.8 is 80, past 70 but
    // within 95, so Uncommon; 0.96 is past 95, so Rare. A bound belongs to the lower tier, as 0.7
    // stays Common, and 1.0 stops at the last tier with weight. No weight at all falls back to
    // Common.
    for (const Case& c :
         {Case{0.8f, usual, Tier::Uncommon}, Case{0.7f, usual, Tier::Common}, Case{0.0f, usual, Tier::Common},
          Case{0.96f, usual, Tier::Rare}, Case{1.0f, usual, Tier::Rare}, Case{1.0f, {0, 0, 0, 0, 1}, Tier::Legendary},
          Case{0.5f, {0, 0, 0, 0, 0}, Tier::Common}, Case{0.5f, {}, Tier::Common}}) {
        engine::Random::QueueFloats({c.draw});
        EXPECT_EQ(Box(c.weights).GetRandomTier(), c.tier) << c.draw;
    }
}

TEST_F(LuckyBoxTemplateTest, ABoxHoldsTheRunesOfEveryRow) {
    // The rows 3 and 2 add up to 5; no rows make 0.
    EXPECT_EQ((LuckyBoxTemplate{Tier::Common, "", {3, 2}, {}}).Count(), 5);
    EXPECT_EQ((LuckyBoxTemplate{}).Count(), 0);
}

class LuckyBoxManagerTest : public GameSceneTest {
protected:
    LuckyBoxManagerTest() {
        // Draws left in the queue would shift the ones a test adds, so the queue is emptied first.
        engine::Random::ClearQueued();
        Boxes().boxTemplates = {{Tier::Common, "common", {3}, {1, 0, 0, 0, 0}},
                                {Tier::Uncommon, "uncommon", {3, 2}, {70, 25, 5, 0, 0}},
                                {Tier::Rare, "rare", {2, 2}, {0, 0, 1, 0, 0}}};
        // Must follow the change of boxTemplates, or looking up a tier would still give the
        // templates from before.
        Boxes().BuildDictionary();
    }

    static LuckyBoxManager& Boxes() { return *LuckyBoxManager::Instance(); }
    static RuneManager& Runes() { return *RuneManager::Instance(); }
    static std::string StoredQueue() { return SaveManager::GetString("boxQueue", "-"); }
    // Adds up the counts over each pair of effect and tier, so a test can check the total without
    // knowing what was drawn.
    static int RunesHeld() {
        int held = 0;
        for (std::size_t effect = 0; effect < RuneEffectNames.size(); ++effect)
            for (std::size_t tier = 0; tier < TierNames.size(); ++tier)
                held += Runes().GetCount(static_cast<RuneEffect>(effect), static_cast<Tier>(tier));
        return held;
    }
    static bool Shown() { return Boxes().menuObject->ActiveSelf(); }
};

TEST_F(LuckyBoxManagerTest, ABoxDrawsItsRunesIntoTheInventoryAndSavesOnce) {
    // Floats choose tiers and ints choose effects, one of each per rune. The first rune takes 0.8
    // (80 of 100, Uncommon) and 2 (Fortune); the fourth takes 0.71 (71, just past 70, Uncommon)
    // and 1 (Haste).
    engine::Random::QueueFloats({0.8f, 0.1f, 0.99f, 0.71f, 0.5f});
    engine::Random::QueueInts({2, 0, 1, 1, 2});
    const std::vector<Rune> drawn = Boxes().GetRunes(Tier::Uncommon);
    const std::vector<Rune> expected{{RuneEffect::Fortune, Tier::Uncommon},
                                     {RuneEffect::Earnings, Tier::Common},
                                     {RuneEffect::Haste, Tier::Rare},
                                     {RuneEffect::Haste, Tier::Uncommon},
                                     {RuneEffect::Fortune, Tier::Common}};
    EXPECT_EQ(drawn, expected);
    // The text is sorted by effect and then tier, so it differs from the order of drawing.
    EXPECT_EQ(Runes().GetInventoryText(), "0~0~1#1~1~1#1~2~1#2~0~1#2~1~1");
    EXPECT_EQ(SaveManager::GetString("runeInv", ""), Runes().GetInventoryText());
}

TEST_F(LuckyBoxManagerTest, TheRowsShowTheFormatAndHideTheRest) {
    const std::vector<Rune> five(5, Rune(RuneEffect::Haste, Tier::Epic));
    const std::vector<RewardSlot*> cells = Boxes().Setup({3, 2}, five);
    ASSERT_EQ(cells.size(), 5u);
    const std::vector<RewardRow>& rows = Boxes().rows;
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(rows[0].rowObject->ActiveSelf());
    EXPECT_TRUE(rows[1].rowObject->ActiveSelf());
    EXPECT_FALSE(rows[2].rowObject->ActiveSelf());
    // For the format 3, 2 the first row shows cells 0 to 2 and the second 0 and 1, which is what 3
    // - row gives.
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t cell = 0; cell < rows[row].rewardSlots.size(); ++cell)
            EXPECT_EQ(rows[row].rewardSlots[cell]->GetGameObject()->ActiveSelf(), cell < 3 - row) << row << cell;
    // Cells are filled row by row, so the fourth rune opens the second row.
    EXPECT_EQ(cells[3], rows[1].rewardSlots[0]);
    EXPECT_EQ(cells[4]->tier, Tier::Epic);
    // Fewer runes than the format holds: the cells past the last rune stay hidden.
    EXPECT_EQ(Boxes().Setup({3, 2}, {Rune(RuneEffect::Earnings, Tier::Common)}).size(), 1u);
    EXPECT_FALSE(rows[0].rewardSlots[1]->GetGameObject()->ActiveSelf());
}

TEST_F(LuckyBoxManagerTest, AQueueShowsItsBoxesOneByOneAndStoresWhatIsLeft) {
    Boxes().Setup("0,0,2");
    EXPECT_TRUE(Shown());
    // The box on screen is already out of the stored queue because its runes are in the inventory.
    // Keeping it there would grant it again after a restart. The counts run 3, 3 + 3 = 6, then 6 +
    // 4 = 10.
    EXPECT_EQ(StoredQueue(), "0,2");
    EXPECT_EQ(RunesHeld(), 3);
    Boxes().PressDone();
    EXPECT_EQ(StoredQueue(), "2");
    EXPECT_EQ(RunesHeld(), 6);
    Boxes().PressDone();
    EXPECT_EQ(StoredQueue(), "");
    EXPECT_EQ(RunesHeld(), 10);
    EXPECT_EQ(Runes().GetCount(RuneEffect::Earnings, Tier::Rare) + Runes().GetCount(RuneEffect::Haste, Tier::Rare) +
                  Runes().GetCount(RuneEffect::Fortune, Tier::Rare),
              4);
    // An empty queue does not close the menu: the last box stays up until Done is pressed once
    // more.
    EXPECT_TRUE(Shown());
    Boxes().PressDone();
    EXPECT_FALSE(Shown());
}

TEST_F(LuckyBoxManagerTest, TiersThatAreNotWholeNumbersOrHaveNoBoxAreSkipped) {
    // The space before 7 does not stop it from being read as a number; it fails only because no
    // template has that tier. With nothing left to show, the menu stays closed.
    Boxes().Setup("x, 7,,-1");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(RunesHeld(), 0);
    EXPECT_TRUE(LogContains("skipped the box tier \"x\""));
    EXPECT_TRUE(LogContains("skipped the box tier 7 asked for; no box template holds it"));
    Boxes().OpenMenu(4);
    EXPECT_FALSE(Shown());
    Boxes().Setup("x,1");
    EXPECT_TRUE(Shown());
    // The bad entry does not hold up the one after it: tier 1 is the Uncommon box with 3 + 2
    // runes.
    EXPECT_EQ(RunesHeld(), 5);
}

TEST_F(LuckyBoxManagerTest, WhileTheBoxShowsTheStackIsBlockedAndTheRevealEndsSelectable) {
    Boxes().OpenMenu(Tier::Uncommon);
    Boxes().rows[0].rewardSlots[0]->Select();  // not selectable before the reveal
    EXPECT_FALSE(Boxes().popup->IsOpen());
    EXPECT_FALSE(UIManager::Instance()->ScreenClear());
    EXPECT_FALSE(Boxes().tapToOpen->ActiveSelf());
    // The tap prompt appears only after the box has dropped in, so time must pass before TapOpen.
    AdvanceSeconds(LuckyBoxManager::DropInSeconds + 0.1);
    ASSERT_TRUE(Boxes().tapToOpen->ActiveSelf());
    Boxes().TapOpen();
    EXPECT_FALSE(Boxes().doneButton->ActiveSelf());
    // The box holds five runes, hence five reveal delays after the opening itself. The Done button
    // stays hidden until then.
    AdvanceSeconds(LuckyBoxManager::OpenSeconds + 5 * Boxes().revealDelay + 0.2);
    EXPECT_TRUE(Boxes().doneButton->ActiveSelf());
    // The second cell of the second row holds the fifth rune, the last to be revealed.
    RewardSlot& last = *Boxes().rows[1].rewardSlots[1];
    EXPECT_TRUE(last.canSelect);
    last.Select();
    ASSERT_TRUE(Boxes().popup->IsOpen());
    EXPECT_EQ(Boxes().popupNameText->text, Runes().GetFormattedName(last.effect, last.tier));
    Boxes().ClosePopup();
    Boxes().PressDone();
    EXPECT_TRUE(UIManager::Instance()->ScreenClear());
}

TEST_F(LuckyBoxManagerTest, TheStatisticCountsTapsNotBoxes) {
    const double before = StatTracker::Instance()->GetStat("luckyBox");
    Boxes().Setup("0,0");
    // Brings up the second box without a tap. Two boxes have now been granted and the statistic
    // has not moved; only TapOpen raises it.
    Boxes().PressDone();
    EXPECT_EQ(StatTracker::Instance()->GetStat("luckyBox"), before);
    Boxes().TapOpen();
    EXPECT_EQ(StatTracker::Instance()->GetStat("luckyBox"), before + 1);
}

// Boxes still queued when the game stops come in at the next start; the shipped templates apply.
TEST_F(LuckyBoxManagerTest, AStoredQueueIsGrantedOnceAtTheNextStart) {
    Boxes().Setup("0,2,2");
    Restart();
    const int afterFirstStart = RunesHeld();
    // The first box was drawn before the restart from the test's template, giving 3. The two Rare
    // boxes come in at the start, so their size is taken from the template found then.
    EXPECT_EQ(afterFirstStart, 3 + 2 * Boxes().Find(Tier::Rare)->Count());
    EXPECT_EQ(StoredQueue(), "");
    // A second start finds the queue empty and must add nothing.
    Restart();
    EXPECT_EQ(RunesHeld(), afterFirstStart);
}

TEST_F(LuckyBoxManagerTest, ABadStoredTierIsSkippedAndTheOthersAreGranted) {
    Leave();
    // The queue is written after leaving and stored before starting, so the new start is what
    // reads it.
    SaveManager::SetString("boxQueue", "9,zz,0", Boxes().saveBoxQueue);
    StoreNow();
    StartAgain();
    EXPECT_EQ(RunesHeld(), Boxes().Find(Tier::Common)->Count());
    EXPECT_TRUE(LogContains("skipped the box tier 9 in the stored queue"));
    EXPECT_TRUE(LogContains("skipped the box tier \"zz\""));
    EXPECT_EQ(StoredQueue(), "");
}

}  // namespace
