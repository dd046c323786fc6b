// The upgrade screen's speed row and the board's forge are tuned in two tables: the scene reads
// the rows against the board's slowest spawn time and refuses rows that would tell the player
// another one.
#include <gtest/gtest.h>

#include "engine/time/FakeClock.h"
#include "engine/ui/Text.h"
#include "game/progression/UpgradeController.h"
#include "game/scene/GameScene.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/progression/UpgradeSceneTest.h"

namespace {

class GameSceneUpgradesTest : public testing_support::FrameworkTest {
protected:
    // The scene over the shipped upgrade rows, whose speed row starts at 5 seconds.
    UpgradeController& BuildWithForgeOf(float maxSpawnTime) {
        engine::FakeClock::Install({2024, 1, 1, 12, 0, 0});
        BoardTuning tuning = testing_support::SmallBoard();
        tuning.maxSpawnTime = maxSpawnTime;
        AddScene(GameScene::Name, [tuning](engine::Scene& scene) { GameScene::Build(scene, tuning); });
        LoadNow(GameScene::Name);
        StepFrames(2);
        return testing_support::BoardUpgrades();
    }
};

TEST_F(GameSceneUpgradesTest, TheSpeedRowDescribesTheBoardsForge) {
    UpgradeController& upgrades = BuildWithForgeOf(5);
    upgrades.SetupScreen();
    ASSERT_NE(upgrades.speedUpgradeSlot.descriptionText, nullptr);
    EXPECT_EQ(upgrades.speedUpgradeSlot.descriptionText->text, "Forges an item every 5 s");
    EXPECT_FLOAT_EQ(testing_support::SceneBoard::SpawnTime(), 5);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(GameSceneUpgradesTest, ASlowerForgeThanTheSpeedRowLeavesNoDescriptions) {
    UpgradeController& upgrades = BuildWithForgeOf(8);
    EXPECT_TRUE(LogContains("Tuning/Upgrades.json: rows[1]: says 5 seconds at level 1 where the forge spawns every 8"));
    EXPECT_EQ(upgrades.speedUpgradeSlot.descriptionText, nullptr);
    EXPECT_FLOAT_EQ(testing_support::SceneBoard::SpawnTime(), 8);
}

}  // namespace
