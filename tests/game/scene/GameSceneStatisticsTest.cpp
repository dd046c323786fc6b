/*
 * Checks the statistics and achievements of the built game scene against the shipped
 * AchievementTuning table. The tests write a statistic through the StatTracker singleton, let the
 * achievement rows or a claim react to it, and read the result back from the row or from the
 * "gemsEarned" statistic. Singletons are fetched through Instance() at each use, because a restart
 * builds a new scene and pointers kept from before it would be stale.
 */
#include "game/scene/GameSceneStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/ObjectSearch.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/AchievementController.h"
#include "game/progression/AchievementSlot.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/StatTracker.h"
#include "game/screens/UIScreen.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

class GameSceneStatisticsTest : public testing_support::GameSceneTest {
protected:
    // Gives the index of the component's object among the scene's root objects. An object that is
    // not a root gives the number of roots, which is larger than any real index.
    static std::size_t StartPlace(const engine::Behaviour* component) {
        const auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
        return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), component->GetGameObject()) -
                                        roots.begin());
    }
};

TEST_F(GameSceneStatisticsTest, TheShippedStatisticsAreTrackedFromBeforeTheWalletStarts) {
    ASSERT_NE(StatTracker::Instance(), nullptr);
    EXPECT_EQ(StatTracker::Instance()->allIDs, AchievementTuning::Load().trackedStats);
    // Objects start in the order they were made.
    EXPECT_LT(StartPlace(StatTracker::Instance()), StartPlace(&Wallet()));
}

TEST_F(GameSceneStatisticsTest, EveryShippedAchievementHasItsRow) {
    const AchievementTuning shipped = AchievementTuning::Load();
    const auto rows = engine::FindObjectsOfType<AchievementSlot>(true);
    ASSERT_EQ(rows.size(), shipped.achievements.size());
    // Rows are compared by index, so they must come back in the table's order. The size check
    // above keeps the index within both lists.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->ID, shipped.achievements[i].id);
}

TEST_F(GameSceneStatisticsTest, TheHudButtonOpensTheAchievementsWithFreshRows) {
    // Set before the press, so "150/100" below can only appear if opening the screen refreshes the
    // rows.
    StatTracker::Instance()->SetStat("merges", 150);
    engine::Button* open = nullptr;
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>(true))
        if (button->GetGameObject()->Name() == "AchievementsButton") open = button;
    ASSERT_NE(open, nullptr);

    open->Press();
    EXPECT_TRUE(AchievementController::Instance()->achievementScreen->IsOpen());
    const auto rows = engine::FindObjectsOfType<AchievementSlot>(true);
    const auto merges =
        std::find_if(rows.begin(), rows.end(), [](const AchievementSlot* row) { return row->ID == "merges"; });
    ASSERT_NE(merges, rows.end());
    EXPECT_EQ((*merges)->current->text, "150/100");
    EXPECT_TRUE((*merges)->claimButton->interactable);
    Step();
    EXPECT_EQ(open->GetComponentInChildren<engine::Text>()->text, "Achievements");
}

TEST_F(GameSceneStatisticsTest, StatisticsAndClaimedTiersSurviveARestartOfTheGame) {
    StatTracker::Instance()->SetStat("merges", 150);
    AchievementController::Instance()->Claim("merges");
    const double gemsEarned = StatTracker::Instance()->GetStat("gemsEarned");
    // Without gems from the first claim, the equality after the refused second claim would prove
    // nothing.
    ASSERT_GT(gemsEarned, 0);

    Restart();
    EXPECT_EQ(StatTracker::Instance()->GetStat("merges"), 150);
    EXPECT_EQ(StatTracker::Instance()->GetStat("gemsEarned"), gemsEarned);
    AchievementController::Instance()->Claim("merges");  // 150 does not reach the second tier
    EXPECT_EQ(StatTracker::Instance()->GetStat("gemsEarned"), gemsEarned);
}

}  // namespace
