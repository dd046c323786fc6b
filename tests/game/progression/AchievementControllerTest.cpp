/*
 * Checks what a claim does: it pays gems into the wallet, moves the stored tier on, updates the
 * row and sends analytics events. Tests boot the scene, set the "merges" statistic and claim
 * either by pressing the row's button or by calling Claim directly. The direct call goes past the
 * button's disabled state, so it shows that the controller itself refuses claims that are not due.
 */
#include "game/progression/AchievementController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/analytics/ResourceEvents.h"
#include "framework/privacy/GDPRManager.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/screens/UIScreen.h"
#include "support/game/progression/AchievementControllerTest.h"

namespace {

using testing_support::AchievementControllerTest;
using testing_support::MakeAchievement;

TEST_F(AchievementControllerTest, AReachedTierIsShownClaimedAndPaid) {
    Boot();
    // Consent is given before the claim, since the test goes on to read the analytics events sent
    // by it.
    Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true);
    Stats().SetStat("merges", 12);
    Achievements().OpenScreen();
    // The reference is kept across the claim below, so the row has to be updated in place and not
    // replaced by a new one.
    AchievementSlot& row = Row("merges");
    EXPECT_EQ(row.description->text, "Reach 10");
    EXPECT_EQ(row.current->text, "12/10");
    EXPECT_EQ(row.reward->text, "5");
    EXPECT_EQ(row.reward->color, row.activeColor);
    EXPECT_TRUE(row.claimButton->interactable);
    EXPECT_EQ(Stars("merges"), (std::vector<bool>{false, false, false}));
    // The balance before the claim is the baseline, which keeps the check free of the wallet's
    // starting amount.
    const double gems = Wallet().currentGems;

    PressClaim("merges");
    ASSERT_EQ(effects->Played().size(), 1u);
    EXPECT_EQ(effects->Played()[0].clipName, "click");
    EXPECT_EQ(Wallet().currentGems, gems + 5);
    EXPECT_EQ(row.description->text, "Reach 100");
    // The statistic is not spent by a claim: the same 12 is now measured against the next tier's
    // 100, which turns the button off.
    EXPECT_EQ(row.current->text, "12/100");
    EXPECT_EQ(row.reward->text, "10");
    EXPECT_EQ(row.reward->color, AchievementSlot::NotReachedColor);
    EXPECT_FALSE(row.claimButton->interactable);
    EXPECT_EQ(Stars("merges"), (std::vector<bool>{true, false, false}));
    // The event carries the zero-based tier just claimed, while the stored tier is the next one to
    // claim. After the first claim these are 0 and 1.
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Achievement:merges_0"});
    const auto& gemEvents = Vorn::Analytics::ResourceEvents::Sent();
    ASSERT_EQ(gemEvents.size(), 1u);
    EXPECT_EQ(gemEvents[0].flow, Vorn::Analytics::ResourceFlowType::Source);
    EXPECT_EQ(gemEvents[0].currency, "Gems");
    EXPECT_EQ(gemEvents[0].amount, 5);
    EXPECT_EQ(gemEvents[0].itemType, "Achievement");
    EXPECT_EQ(gemEvents[0].itemId, "merges");
    EXPECT_EQ(StoredTier("merges"), 1);
}

TEST_F(AchievementControllerTest, AfterTheLastTierTheRowShowsMaxAndTheValueAlone) {
    Boot();
    Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true);
    Stats().SetStat("merges", 5000);
    Achievements().OpenScreen();
    const double gems = Wallet().currentGems;
    // 5000 is above all three requirements (10, 100 and 1000), so each press finds a tier that is
    // due.
    for (int i = 0; i < 3; ++i) PressClaim("merges");

    AchievementSlot& row = Row("merges");
    EXPECT_EQ(row.current->text, "5k");
    EXPECT_EQ(row.reward->text, "MAX");
    EXPECT_EQ(row.reward->color, row.activeColor);
    EXPECT_FALSE(row.claimButton->interactable);
    EXPECT_EQ(Stars("merges"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Wallet().currentGems, gems + 5 + 10 + 20);
    EXPECT_EQ(DesignEvents(),
              (std::vector<std::string>{"Achievement:merges_0", "Achievement:merges_1", "Achievement:merges_2"}));

    // A press that reaches the controller anyway pays nothing more.
    Achievements().Claim("merges");
    EXPECT_EQ(Wallet().currentGems, gems + 35);
    EXPECT_EQ(StoredTier("merges"), 3);
}

TEST_F(AchievementControllerTest, ClaimsThatAreNotDuePayNothing) {
    Boot();
    // The value is one short of the first requirement, 10. An id that no achievement has is
    // refused as well, but with a log line.
    Stats().SetStat("merges", 9);
    const double gems = Wallet().currentGems;
    Achievements().Claim("merges");
    Achievements().Claim("unknown");
    EXPECT_EQ(Wallet().currentGems, gems);
    EXPECT_TRUE(DesignEvents().empty());
    EXPECT_EQ(StoredTier("merges"), 0);
    EXPECT_TRUE(LogContains("No achievement \"unknown\" to claim"));
}

TEST_F(AchievementControllerTest, ClaimsStopAfterTheFifthTierWhateverTheTablesHold) {
    // Seven tiers, all reached at 100, leave the limit of five as the only thing that can stop the
    // claims.
    tuning.achievements = {MakeAchievement("merges", "merges", {1, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 1, 1, 1, 1})};
    Boot();
    Stats().SetStat("merges", 100);
    for (int i = 0; i < 7; ++i) Achievements().Claim("merges");
    EXPECT_EQ(StoredTier("merges"), 5);
    EXPECT_TRUE(Row("merges").claimButton->interactable);  // the row still offers it
}

TEST_F(AchievementControllerTest, WithoutAWalletATierStaysUnclaimed) {
    Boot();
    Stats().SetStat("merges", 12);
    // The wallet is gone before the claim is tried, with a step in between so that the destruction
    // takes effect.
    engine::Destroy(Wallet().GetGameObject());
    Step();
    Achievements().Claim("merges");
    // The tier must not move when nothing can be paid, or the player would lose the reward for it.
    // The event is held back in the same way.
    EXPECT_EQ(StoredTier("merges"), 0);
    EXPECT_TRUE(DesignEvents().empty());
    EXPECT_TRUE(LogContains("No wallet to pay merges"));
}

}  // namespace
