/*
 * Checks how the controller builds its achievement rows, keeps them in step with the statistics
 * and restores claimed tiers from the save. The usual path is to boot, set a statistic, open the
 * screen and read the row's texts. Changes to the tuning or the save file come before Boot,
 * because the controller takes them in as it starts.
 */
#include "game/progression/AchievementController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Text.h"
#include "game/screens/UIScreen.h"
#include "support/game/progression/AchievementControllerTest.h"

namespace {

using testing_support::AchievementControllerTest;
using testing_support::MakeAchievement;

TEST_F(AchievementControllerTest, ClaimedTiersSurviveARestart) {
    Boot();
    Stats().SetStat("merges", 150);
    Achievements().OpenScreen();
    // At 150 the tiers at 10 and 100 are both reached, and each press claims one. The third tier
    // asks for 1000, hence "150/1k" and two stars out of three after the restart.
    PressClaim("merges");
    PressClaim("merges");

    auto next = Restart();
    EXPECT_EQ(Row("merges").current->text, "150/1k");
    EXPECT_EQ(Stars("merges"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(StoredTier("merges"), 2);
}

TEST_F(AchievementControllerTest, ANegativeStoredTierStartsAtTheFirst) {
    // A negative tier would point before the first table entry, so it is logged and the row begins
    // at tier 0.
    WriteSaveFile("achmerges", std::int32_t{-2});
    Boot();
    EXPECT_EQ(Row("merges").description->text, "Reach 10");
    EXPECT_TRUE(LogContains("Stored tier -2 of merges is not a tier"));
}

TEST_F(AchievementControllerTest, RowsFollowTheStatisticEverySecondWhileTheScreenIsOpen) {
    Boot();
    Stats().SetStat("merges", 3);
    // This is longer than the one-second refresh, so an unchanged label shows that a closed screen
    // is not updated.
    AdvanceSeconds(1.5);
    EXPECT_EQ(Row("merges").current->text, "0/10");  // closed: left as it was

    Achievements().OpenScreen();
    // Opening the screen refreshes the row at once, with no wait for the next second.
    EXPECT_EQ(Row("merges").current->text, "3/10");
    Stats().SetStat("merges", 4);
    AdvanceSeconds(1.1);
    EXPECT_EQ(Row("merges").current->text, "4/10");
}

TEST_F(AchievementControllerTest, AnAchievementIsReadyWhileItsReachedTierIsUnclaimed) {
    Boot();
    EXPECT_FALSE(Achievements().GetAchievementReady());
    Stats().SetStat("gold", 2e6);
    EXPECT_TRUE(Achievements().GetAchievementReady());
    // A single claim ends the ready state, because the statistic doesn't reach the tier that
    // follows.
    Achievements().Claim("gold");
    EXPECT_FALSE(Achievements().GetAchievementReady());
}

TEST_F(AchievementControllerTest, TheFirstAchievementOfAnIdCounts) {
    // The added entry shares the id "merges" but has other tables. There are still two rows, and
    // "0/10" shows that the earlier entry's requirement is in use, not the 1 from the later one.
    tuning.achievements.push_back(MakeAchievement("merges", "gold", {1}, {99}));
    Boot();
    EXPECT_EQ(engine::FindObjectsOfType<AchievementSlot>(true).size(), 2u);
    EXPECT_EQ(Row("merges").current->text, "0/10");
    EXPECT_TRUE(LogContains("A second achievement \"merges\" is ignored"));
}

TEST_F(AchievementControllerTest, ARowTemplateWithoutASlotLeavesNoRowBehind) {
    AddScene("Broken", [](engine::Scene&) {
        auto* controller = engine::GameObject::Create("Broken")->AddComponent<AchievementController>();
        controller->achievements = {MakeAchievement("merges", "merges", {10}, {5})};
        // The template callback adds no component, so the made object has no AchievementSlot. That
        // object must be removed again, or an empty "Row" would stay in the scene.
        controller->achievementSlotTemplate = {"Row", [](engine::GameObject&) {}};
    });
    engine::Scene scene = LoadNow("Broken");
    Step();
    for (engine::GameObject* root : scene.GetRootGameObjects()) EXPECT_NE(root->Name(), "Row");
    EXPECT_TRUE(LogContains("The row template makes no complete AchievementSlot; merges has no row"));
}

}  // namespace
