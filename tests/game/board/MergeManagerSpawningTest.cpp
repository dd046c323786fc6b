/*
 * Plays the forge that fills the board: its timer, the level of new items, taps, fills, boosts and
 * the forge display. Frame time, speed and taps raise the timer, and a full timer puts an item
 * into the first empty slot in a later frame, which lowers the timer again. Tests pass exact frame
 * times to Step() and queue the random numbers where a roll decides the result. Each expected
 * board lists all 12 slots, with -1 for an empty one.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/rigs/CycleDisplay.h"
#include "game/progression/RuneManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

class MergeManagerSpawningTest : public GameSceneTest {
protected:
    // The queue of random numbers is shared by the whole program, so numbers left by an earlier
    // test would decide the first rolls here.
    MergeManagerSpawningTest() { engine::Random::ClearQueued(); }

    int Items() const { return 12 - Board().GetEmptySlots(); }
    void FillBoard() const { Board().FillShop(); }
};

TEST_F(MergeManagerSpawningTest, SpeedLevelsGiveTheSpawnTime) {
    struct Case {
        int level;
        float spawnTime;
    };
    // Each level takes 0.1 s off the 5 s of level 0, so level 49 gives 5 - 4.9 = 0.1 s.
    for (const Case& c : {Case{0, 5.0f}, Case{10, 4.0f}, Case{49, 0.1f}}) {
        Board().SetupSpeed(c.level);
        EXPECT_NEAR(Board().SpawnTime(), c.spawnTime, 1e-6) << c.level;
    }
}

TEST_F(MergeManagerSpawningTest, TheForgeFillsTheFirstEmptySlotWhenItsTimerIsFull) {
    SetBoard({0, -1, 0});
    AdvanceSeconds(5.1);
    EXPECT_EQ(BoardText(), "0#0#0#-1#-1#-1#-1#-1#-1#-1#-1#-1");
    // The fill starts the timer over, so only a small remainder is left.
    EXPECT_LT(Board().CurrentTime(), 0.5f);
}

TEST_F(MergeManagerSpawningTest, ALongFramesSpawnsArriveOneAFrameOverTheNextFrames) {
    Board().SetupSpeed(49);  // 0.1 s a spawn
    Step(1.0f);              // a frame of 1/3 s once capped: three spawns' worth
    EXPECT_EQ(Items(), 0);
    for (int frame = 1; frame <= 3; ++frame) {
        // Frames of 0.001 s add almost nothing to the timer, so each item here comes from the time
        // saved up by the long frame.
        Step(0.001f);
        EXPECT_EQ(Items(), frame) << frame;
    }
    // Three spawns use 0.3 s of the third of a second. The remaining 0.033 s and the short frames
    // stay below 0.1 s, so no fourth item comes.
    Step(0.001f);
    EXPECT_EQ(Items(), 3);
}

TEST_F(MergeManagerSpawningTest, AFullBoardKeepsTheTimerFullUntilASlotIsFree) {
    FillBoard();
    AdvanceSeconds(8);
    // The wait is not lost: the timer stays full, and the freed slot is filled in the very next
    // frame.
    EXPECT_GE(Board().CurrentTime(), Board().SpawnTime());
    Slot(7).SetupEmpty();
    Step();
    EXPECT_EQ(Board().GetEmptySlots(), 0);
    EXPECT_LT(Board().CurrentTime(), Board().SpawnTime());
}

TEST_F(MergeManagerSpawningTest, PausingStopsTheFillingButAFullTimerStillDelivers) {
    FillBoard();
    AdvanceSeconds(5.5);
    Board().PauseSpawn(true);
    // Two slots are freed, but the full timer is worth one item. It goes to slot 3, and slot 4
    // stays empty for as long as the pause lasts.
    Slot(3).SetupEmpty();
    Slot(4).SetupEmpty();
    Step();
    EXPECT_EQ(Board().GetEmptySlots(), 1);
    EXPECT_TRUE(Slot(3).IsActive());
    AdvanceSeconds(10);
    EXPECT_EQ(Board().GetEmptySlots(), 1);
}

TEST_F(MergeManagerSpawningTest, ADoubleRollFillsTheFirstTwoEmptySlotsInOneFrame) {
    SetBoard({-1, 0, -1, -1});
    Board().SetupDoubleChance(400);  // chance 1
    Board().SetupSpeed(49);
    // Fills the timer without spawning yet. The 0.2 s is worth two spawns, but only one is made a
    // frame, so a second item in the next frame must come from the double roll.
    Step(0.2f);
    // Queued after the long frame, so the spawning frame is the one that draws them, in this
    // order.
    engine::Random::QueueFloats({0.5f, 0.0f, 0.5f});  // higher roll, double roll, higher roll
    Step(0.001f);
    EXPECT_EQ(BoardText(), "0#0#0#-1#-1#-1#-1#-1#-1#-1#-1#-1");
}

TEST_F(MergeManagerSpawningTest, NewItemsComeAtTheBoostedForgeLevelWithinTheLadder) {
    struct Case {
        int forgeLevel, boost;
        bool higher;
        int expected;
    };
    // The level is forge level plus boost, one more on a higher roll, and at most 9: 2 + 0 + 1 =
    // 3, while 7 + 3 = 10 becomes 9.
    for (const Case& c : {Case{2, 0, false, 2}, Case{2, 0, true, 3}, Case{7, 3, false, 9}, Case{9, 0, true, 9}}) {
        Board().LoadForgeLevel(c.forgeLevel);
        Board().SetLevelBoost(c.boost);
        Board().SetupLevelBoostChance(c.higher ? 1000 : 0);
        Slot(0).SetupEmpty();
        // A roll of 0 is below every chance above 0 but not below 0 itself, so the case's flag
        // alone decides whether the item comes higher.
        engine::Random::QueueFloats({0.0f});
        ASSERT_TRUE(Board().TryAddItem());
        EXPECT_EQ(Slot(0).ItemIndex(), c.expected) << c.forgeLevel << "+" << c.boost << " higher " << c.higher;
        // The ghost leaves out the higher roll, which is drawn only when the item is made: for 2+0
        // with a higher roll the item is 3 and the ghost 2.
        EXPECT_EQ(Slot(1).ItemIndex(), std::min(c.forgeLevel + c.boost, 9)) << "the ghost of the next item";
    }
}

TEST_F(MergeManagerSpawningTest, ForgeTapsFillTheTimerAFifteenthAtATimeAtMostTenASecond) {
    // While paused the timer gains nothing from time, so each change below comes from a tap.
    Board().PauseSpawn(true);
    const float before = Board().CurrentTime();
    Board().AccelerateForge();
    Step(0.05f);
    Board().AccelerateForge();  // within the cooldown
    EXPECT_FLOAT_EQ(Board().CurrentTime() - before, 5.0f / 15);
    // Steps of 0.1 s outlast the cooldown. With the first tap, 15 taps count, and 15 times 5/15 s
    // fills the 5 s timer.
    for (int tap = 2; tap <= 15; ++tap) {
        Step(0.1f);
        Board().AccelerateForge();
    }
    EXPECT_FLOAT_EQ(Board().CurrentTime(), 5.0f);
    // A tap only fills the timer; the item itself comes with the next frame.
    EXPECT_EQ(Items(), 0);
    Step(0.1f);
    EXPECT_EQ(Items(), 1);
}

TEST_F(MergeManagerSpawningTest, FillsAddItemsInSlotOrderAndASelectedFillStopsAtItsCount) {
    struct Case {
        int count;
        bool selected;
        std::string after;
    };
    const std::vector<Case> cases = {
        {2, true, "0#5#0#-1#5#5#5#5#5#5#5#5"},
        {2, false, "0#5#0#-1#5#5#5#5#5#5#5#5"},
        {12, true, "0#5#0#0#5#5#5#5#5#5#5#5"},  // one try a slot, however many are asked for
    };
    for (const Case& c : cases) {
        // Slots 0, 2 and 3 are empty. A count of 2 fills slots 0 and 2 and leaves slot 3.
        SetBoard({-1, 5, -1, -1, 5, 5, 5, 5, 5, 5, 5, 5});
        if (c.selected)
            Board().FillSelectedSlots(c.count);
        else
            Board().FillSlots(c.count);
        EXPECT_EQ(BoardText(), c.after) << c.count << (c.selected ? " selected" : "");
    }
}

TEST_F(MergeManagerSpawningTest, TheNextSlotToFillIsMarkedAndGivesTheSpawnRate) {
    SetBoard({0, -1, -1});
    Board().RefreshSpawnRate();
    EXPECT_TRUE(Slot(1).highlight->ActiveSelf());
    Slot(1).SetupAtIndex(0, false);
    Board().RefreshSpawnRate();
    // The mark moves only when the rate is refreshed, and the old slot must lose it. A full board
    // has no marked slot.
    EXPECT_FALSE(Slot(1).highlight->ActiveSelf());
    EXPECT_TRUE(Slot(2).highlight->ActiveSelf());
    FillBoard();
    Board().RefreshSpawnRate();
    EXPECT_FALSE(Slot(2).highlight->ActiveSelf());
}

TEST_F(MergeManagerSpawningTest, TheForgeLevelStopsAtTheLastItemAndTheDisplayShowsIt) {
    Board().LoadForgeLevel(8);
    EXPECT_EQ(Board().displayObj->State(), TileState::Display);
    EXPECT_EQ(Board().displayObj->ItemIndex(), 8);
    EXPECT_EQ(Slot(0).ItemIndex(), 8) << "an empty slot shows the forge's next item";
    EXPECT_TRUE(Board().IncreaseForgeLevel());
    EXPECT_EQ(Board().displayObj->ItemIndex(), 9);
    // Level 9 is the last item, so a further raise reports false and leaves the level as it was.
    EXPECT_FALSE(Board().IncreaseForgeLevel());
    EXPECT_EQ(Board().currentStartIndex, 9);
    Board().SetDisplayIndex(3);
    Board().ResetDisplayObject();
    EXPECT_EQ(Board().displayObj->ItemIndex(), 9);
}

TEST_F(MergeManagerSpawningTest, ASpeedBoostBelowOneCountsAsNone) {
    Board().SetSpeedMultiplier(0.25f);
    float before = Board().CurrentTime();
    // A frame of 0.25 s is below the cap of a third of a second, so all of it counts.
    Step(0.25f);
    EXPECT_NEAR(Board().CurrentTime() - before, 0.25f, 1e-5);
    Board().SetSpeedMultiplier(2);
    before = Board().CurrentTime();
    Step(0.25f);
    EXPECT_NEAR(Board().CurrentTime() - before, 0.5f, 1e-5);
}

TEST_F(MergeManagerSpawningTest, AHasteRuneOnTheNextSlotFillsTheTimerFaster) {
    RuneManager& runes = *RuneManager::Instance();
    // The Rare tier takes the strength 20, a gain of 20 percent, so 0.25 s adds 0.3 s to the
    // timer.
    runes.allRunes = {{RuneEffect::Haste, "", "", {5, 10, 20}, "", "", ""}};
    runes.BuildTemplates();
    Slot(0).SetRune(0, Rune(RuneEffect::Haste, Tier::Rare));
    // The rune counts because slot 0 is the next slot to fill, and the refresh picks up its rate.
    Board().RefreshSpawnRate();
    const float before = Board().CurrentTime();
    Step(0.25f);
    EXPECT_NEAR(Board().CurrentTime() - before, 0.25f * 1.2f, 1e-5);
}

}  // namespace

namespace {

TEST_F(MergeManagerSpawningTest, AForgeTapPressesTheButtonAndTheBurstStopsASecondLater) {
    Board().AccelerateForge();
    EXPECT_TRUE(Board().forgeButton->IsTriggerSet("press"));
    EXPECT_EQ(Board().forgeEffect->EmittedCount(), 6);
    EXPECT_TRUE(Board().forgeBurst->IsPlaying());
    AdvanceSeconds(1.1);
    EXPECT_FALSE(Board().forgeBurst->IsPlaying());
}

TEST_F(MergeManagerSpawningTest, TheCycleRigShowsTheLadderOnTheForgeDisplayAndLogsPastIt) {
    auto* rig = engine::GameObject::Create("Cycle")->AddComponent<CycleDisplay>();
    // Each press shows the current index and then moves on, so two presses show 0 and then 1.
    rig->Press();
    rig->Press();
    EXPECT_EQ(Board().displayObj->ItemIndex(), 1);
    rig->display = Board().GetMaxIndex() + 1;
    rig->Press();
    // An index past the ladder is logged, and the display keeps the item it had.
    EXPECT_EQ(Board().displayObj->ItemIndex(), 1);
    EXPECT_TRUE(LogContains("Failed to get data for index: "));
}

}  // namespace
