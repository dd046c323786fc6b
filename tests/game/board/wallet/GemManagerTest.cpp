/*
 * Checks the gem calls that stand between the game and the wallet. Adding or spending changes the
 * wallet's gems and reports the movement as a resource event, a source for gems gained and a sink
 * for gems spent. Tests look at the balance and the event list together, because a refused or
 * empty movement must leave both alone. The balance starts from a new player's 10 gems.
 */
#include "game/board/wallet/GemManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/analytics/ResourceEvents.h"
#include "support/game/board/wallet/WalletSceneTest.h"

namespace {

using Vorn::Analytics::ResourceEvent;
using Vorn::Analytics::ResourceEvents;
using Vorn::Analytics::ResourceFlowType;

class GemManagerTest : public testing_support::WalletSceneTest {
protected:
    // The item type comes before the item id here, while the GemManager calls take the id first:
    // AddGems(5, "mergeGem", "Merge") is an event of type Merge with id mergeGem.
    static void ExpectEvent(const ResourceEvent& event, ResourceFlowType flow, float amount, const char* itemType,
                            const char* itemId) {
        EXPECT_EQ(event.flow, flow);
        EXPECT_EQ(event.currency, "Gems");
        EXPECT_FLOAT_EQ(event.amount, amount);
        EXPECT_EQ(event.itemType, itemType);
        EXPECT_EQ(event.itemId, itemId);
    }
};

TEST_F(GemManagerTest, AddedGemsReachTheWalletAndAreReportedAsASource) {
    StartGame();
    GemManager::AddGems(5, "mergeGem", "Merge");
    EXPECT_DOUBLE_EQ(GemManager::CurrentGems(), 15);
    // Has to be an ASSERT, because the next line reads the first event and must not run when the
    // list is empty.
    ASSERT_EQ(ResourceEvents::Sent().size(), 1u);
    ExpectEvent(ResourceEvents::Sent()[0], ResourceFlowType::Source, 5, "Merge", "mergeGem");
}

TEST_F(GemManagerTest, NothingOrLessAddsNothingAndSendsNoEvent) {
    StartGame();
    // A negative amount is ignored and not taken as spending, so -3 leaves the 10 gems untouched.
    for (float gems : {0.0f, -3.0f}) GemManager::AddGems(gems, "mergeGem", "Merge");
    EXPECT_DOUBLE_EQ(GemManager::CurrentGems(), 10);
    EXPECT_TRUE(ResourceEvents::Sent().empty());
}

TEST_F(GemManagerTest, SpendingNeedsEnoughGems) {
    StartGame();
    // One gem more than the balance is refused as a whole, with no partial spend. The exact
    // balance of 10 is accepted below and leaves 0.
    EXPECT_FALSE(GemManager::SpendGems(11, "quickMerge", "Boost"));
    EXPECT_DOUBLE_EQ(GemManager::CurrentGems(), 10);
    EXPECT_TRUE(ResourceEvents::Sent().empty());

    EXPECT_TRUE(GemManager::SpendGems(10, "quickMerge", "Boost"));
    EXPECT_DOUBLE_EQ(GemManager::CurrentGems(), 0);
    EXPECT_DOUBLE_EQ(stats->GetStat("gemsSpent"), 10);
    ASSERT_EQ(ResourceEvents::Sent().size(), 1u);
    // The amount of a sink is positive too; the flow alone tells the direction.
    ExpectEvent(ResourceEvents::Sent()[0], ResourceFlowType::Sink, 10, "Boost", "quickMerge");
}

TEST_F(GemManagerTest, AReportAloneLeavesTheBalance) {
    StartGame();
    // Sends the event and nothing else. A caller that also used AddGems for the same gems would
    // report them twice.
    GemManager::ReportGemsAdded(3, "vault", "Vault");
    EXPECT_DOUBLE_EQ(GemManager::CurrentGems(), 10);
    ASSERT_EQ(ResourceEvents::Sent().size(), 1u);
    ExpectEvent(ResourceEvents::Sent()[0], ResourceFlowType::Source, 3, "Vault", "vault");
}

TEST_F(GemManagerTest, CustomSourcesGrantByIdAndTheFirstOfAnIdCounts) {
    // The first entry with a matching id wins, so 99 is not reached and the balance is 10 + 20 =
    // 30. The unknown id adds nothing and sends nothing, which keeps the event count at one.
    gemSources = {{"discord", 20, "discordReward", "Social"},
                  {"discord", 99, "other", "Other"},
                  {"review", 5, "reviewReward", "Social"}};
    StartGame();
    gems->AddCustomGems("discord");
    gems->AddCustomGems("unknown");
    EXPECT_DOUBLE_EQ(GemManager::CurrentGems(), 30);
    ASSERT_EQ(ResourceEvents::Sent().size(), 1u);
    ExpectEvent(ResourceEvents::Sent()[0], ResourceFlowType::Source, 20, "Social", "discordReward");
}

TEST_F(GemManagerTest, WithoutAWalletNothingMovesAndTheSpendIsRefused) {
    AddScene("Empty");
    LoadNow("Empty");
    GemManager::AddGems(5, "mergeGem", "Merge");
    // Without a wallet a spend returns false, just as with too few gems, so a caller that checks
    // the result hands nothing out.
    EXPECT_FALSE(GemManager::SpendGems(1, "quickMerge", "Boost"));
    EXPECT_EQ(GemManager::CurrentGems(), 0);
    EXPECT_TRUE(ResourceEvents::Sent().empty());
    EXPECT_TRUE(LogContains("[GemManager] No wallet in the scene"));
}

}  // namespace
