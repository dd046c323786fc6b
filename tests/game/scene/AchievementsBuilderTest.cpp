/*
 * Builds the real game scene in a temporary persistent folder and compares it with the achievement
 * tuning that AchievementTuning::Load() returns. The fixture loads the scene once per test, and
 * each test then loads the tuning again for itself, so the expected ids are never written out
 * here.
 */
#include "game/scene/AchievementsBuilder.h"

#include <gtest/gtest.h>

#include "engine/scene/ObjectSearch.h"
#include "engine/storage/DataFolders.h"
#include "framework/core/FrameworkTest.h"
#include "game/progression/AchievementController.h"
#include "game/progression/AchievementSlot.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameScene.h"
#include "support/TemporaryFolder.h"

namespace {

class AchievementsBuilderTest : public testing_support::FrameworkTest {
protected:
    AchievementsBuilderTest() {
        // The persistent folder is redirected before LoadNow() builds the scene, so a lookup
        // during the build already gets the temporary folder.
        engine::DataFolders::SetPersistent(folder.Path());
        AddScene(GameScene::Name, [](engine::Scene& scene) { GameScene::Build(scene); });
        scene = LoadNow(GameScene::Name);
    }

    testing_support::TemporaryFolder folder;
    engine::Scene scene;
};

TEST_F(AchievementsBuilderTest, TheGameSceneTracksTheShippedStatisticsBeforeAnythingElseStarts) {
    const AchievementTuning shipped = AchievementTuning::Load();
    ASSERT_NE(StatTracker::Instance(), nullptr);
    EXPECT_EQ(StatTracker::Instance()->allIDs, shipped.trackedStats);
    // Objects start in the order they were made.
    EXPECT_EQ(scene.GetRootGameObjects().front(), StatTracker::Instance()->GetGameObject());
}

TEST_F(AchievementsBuilderTest, TheGameSceneHasARowForEveryShippedAchievement) {
    const AchievementTuning shipped = AchievementTuning::Load();
    ASSERT_NE(AchievementController::Instance(), nullptr);
    const auto rows = engine::FindObjectsOfType<AchievementSlot>(true);
    // Equal sizes are asserted first because the loop reads both lists with the same index. The
    // order counts too: row 0 must carry the id of the first shipped achievement.
    ASSERT_EQ(rows.size(), shipped.achievements.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->ID, shipped.achievements[i].id);
}

}  // namespace
