/*
 * Follows a soul-gem purchase through the shop: the price for the current level, the soul gems
 * spent, the new level, the modifier written to the board and the row that shows it. The fixture
 * hands the scene its own items, and the tests buy either with a row's button or by calling the
 * upgrade directly. Levels, the count of purchases and the remaining soul gems are then checked
 * again after a restart or a prestige reset, since they have to stay in step with each other.
 */
#include "game/progression/SoulGemShop.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/SoulUpgradeSlot.h"
#include "game/save/SaveManager.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/progression/PrestigeSceneTest.h"

namespace {

using testing_support::SceneBoard;

// Builds an item with the text keys of its type. The key list is indexed by the enum's value, so
// it has to keep the enum's order, and the description key is the title key with "Desc" added.
SoulShopItem Item(SoulUpgrade type, std::vector<float> modifiers, float displayMultiplier = 1) {
    static const char* const keys[] = {"soul_autoMerge", "soul_offlineEarnings", "soul_offlineForge"};
    SoulShopItem item;
    item.type = type;
    item.title = keys[static_cast<int>(type)];
    item.descriptionFormat = item.title + "Desc";
    item.tierModifiers = std::move(modifiers);
    item.displayMultiplier = displayMultiplier;
    return item;
}

// Items whose every level differs from the board's own defaults.
class SoulGemShopTest : public testing_support::PrestigeSceneTest {
protected:
    // No modifier is repeated within the sold items, so a board value tells which level it came
    // from. The multiplier of 100 affects only the text: 0.25 is shown as 25% while the board gets
    // 0.25.
    SoulGemShopTest()
        : PrestigeSceneTest(std::vector<SoulShopItem>{
              Item(SoulUpgrade::AutoMerge, {5, 30, 60}),
              Item(SoulUpgrade::OfflineEarnings, {0.25f, 0.5f, 0.75f, 1, 1.5f, 2}, 100),
              Item(SoulUpgrade::OfflineForge, {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f}),
              Item(SoulUpgrade::AutoMerge, {99, 99}),  // a second item of a type is not sold
          }) {}

    SoulUpgradeSlot* Row(SoulUpgrade type) const {
        for (SoulUpgradeSlot* row : shop->soulUpgradeSlots)
            if (row->type == type) return row;
        // Null means that no row sells the type. The tests use the result unchecked, so they may
        // ask only for types on sale.
        return nullptr;
    }
    int Level(SoulUpgrade type) const { return shop->Item(type)->currentLevel; }
};

// The price belongs to the level already held: 5000 at level 0 buys level 1. Outside the list it
// is infinite, which no amount of soul gems can pay.
TEST(SoulGemShopCostTest, PricesByLevelAndNothingForSaleBeyond) {
    const struct {
        int level;
        double price;
    } cases[] = {{0, 5000},
                 {1, 100000},
                 {2, 20000000},
                 {3, 40000000000},
                 {4, 8000000000000},
                 {5, std::numeric_limits<double>::infinity()},
                 {-1, std::numeric_limits<double>::infinity()}};
    for (auto c : cases) EXPECT_EQ(SoulGemShop::GetUpgradeCost(c.level), c.price) << c.level;
}

TEST_F(SoulGemShopTest, StartGivesTheBoardTheModifierOfEveryStoredLevelLevelZeroToo) {
    EXPECT_EQ(SceneBoard::MinutesToAutoMerge(), 5);
    EXPECT_EQ(SceneBoard::OfflineMultiplier(), 0.25f);
    EXPECT_EQ(SceneBoard::OfflineSpawnRate(), 0.2f);
    // The first auto-merge item has three modifiers and so a maximum of 2; the second, with two,
    // would give 1.
    EXPECT_EQ(shop->Item(SoulUpgrade::AutoMerge)->MaxLevel(), 2) << "the first item of a type wins";
}

TEST_F(SoulGemShopTest, RowsShowTitleDescriptionPriceAndLevel) {
    SoulUpgradeSlot* row = Row(SoulUpgrade::OfflineEarnings);
    EXPECT_EQ(row->title->text, "Offline Earnings");
    EXPECT_EQ(row->description->text, "Earn 25% of your income while you are away");
    EXPECT_EQ(row->cost->text, "5k");
    EXPECT_EQ(row->level->text, "0");
    EXPECT_FALSE(row->buyButton->interactable);

    // 5000 is both the price of the first level and the amount from which the menu shows its
    // upgrades button.
    wallet->soulGems = 5000;
    menu->Open();
    Control("UpgradesButton")->Press();
    EXPECT_TRUE(shop->menu->IsOpen());
    EXPECT_FALSE(menu->IsOpen());
    // The row was built while there were no soul gems and its button was off; opening the shop has
    // to bring it up to date.
    EXPECT_TRUE(row->buyButton->interactable);
    EXPECT_EQ(shop->currentGemText->text, "5k");
}

TEST_F(SoulGemShopTest, BuyingALevelSpendsItsPriceAndWritesTheNextModifier) {
    wallet->soulGems = 5000;
    shop->Open();
    Row(SoulUpgrade::AutoMerge)->buyButton->Press();

    EXPECT_EQ(wallet->soulGems, 0);
    // No soul gems are left, so the multiplier stands at its base of 1: spending them also gives
    // up their bonus.
    EXPECT_EQ(wallet->soulMultiplier, 1);
    EXPECT_EQ(Level(SoulUpgrade::AutoMerge), 1);
    EXPECT_EQ(SceneBoard::MinutesToAutoMerge(), 30);
    EXPECT_EQ(SoulGemShop::SoulUpgradesBought(), 1);
    EXPECT_EQ(Row(SoulUpgrade::AutoMerge)->level->text, "1");
    // The row already asks the price of the next level, 100000, and no longer the 5000 just paid.
    EXPECT_EQ(Row(SoulUpgrade::AutoMerge)->cost->text, "100k");

    menu->Open();
    EXPECT_TRUE(menu->upgradesButton->ActiveSelf()) << "shown for a bought upgrade even without soul gems";
}

TEST_F(SoulGemShopTest, TooFewSoulGemsBuyNothing) {
    wallet->soulGems = 4999;
    // One soul gem short. The direct call does not depend on the button being off, so the upgrade
    // itself must turn the purchase down.
    shop->Upgrade(SoulUpgrade::OfflineForge);

    EXPECT_EQ(wallet->soulGems, 4999);
    EXPECT_EQ(Level(SoulUpgrade::OfflineForge), 0);
    EXPECT_EQ(SceneBoard::OfflineSpawnRate(), 0.2f);
    EXPECT_EQ(SoulGemShop::SoulUpgradesBought(), 0);
}

TEST_F(SoulGemShopTest, AnItemOfThreeModifiersStopsAtLevelTwo) {
    // Enough for three prices. Two purchases take 105000 and leave 20000000, exactly the third
    // price, so it is the item's maximum that stops the third one and not a lack of soul gems.
    wallet->soulGems = 5000 + 100000 + 20000000;
    for (int i = 0; i < 3; ++i) shop->Upgrade(SoulUpgrade::AutoMerge);

    EXPECT_EQ(Level(SoulUpgrade::AutoMerge), 2);
    EXPECT_EQ(wallet->soulGems, 20000000);
    EXPECT_EQ(SceneBoard::MinutesToAutoMerge(), 60);
    EXPECT_EQ(Row(SoulUpgrade::AutoMerge)->cost->text, "MAX");
    EXPECT_FALSE(Row(SoulUpgrade::AutoMerge)->buyButton->interactable);
}

TEST_F(SoulGemShopTest, LevelsPurchasesAndTheSoulGemsLeftSurviveARestart) {
    wallet->soulGems = 200000;
    shop->Upgrade(SoulUpgrade::OfflineEarnings);
    shop->Upgrade(SoulUpgrade::OfflineEarnings);
    // Prices follow each item's own level: the forge's first level costs 5000 although two other
    // purchases came before it.
    shop->Upgrade(SoulUpgrade::OfflineForge);

    auto restarted = Restart();
    EXPECT_EQ(Level(SoulUpgrade::OfflineEarnings), 2);
    EXPECT_EQ(Level(SoulUpgrade::OfflineForge), 1);
    EXPECT_EQ(Level(SoulUpgrade::AutoMerge), 0);
    // Level 2 is the third modifier of offline earnings, 0.75, and level 1 the second of the
    // forge, 0.3.
    EXPECT_EQ(SceneBoard::OfflineMultiplier(), 0.75f);
    EXPECT_EQ(SceneBoard::OfflineSpawnRate(), 0.3f);
    EXPECT_EQ(SoulGemShop::SoulUpgradesBought(), 3);
    EXPECT_EQ(wallet->soulGems, 200000 - 5000 - 100000 - 5000);
    EXPECT_EQ(Row(SoulUpgrade::OfflineEarnings)->level->text, "2");
}

TEST_F(SoulGemShopTest, ASaveRightAfterAPurchaseStoresTheLevelWithTheSoulGemsSpent) {
    wallet->soulGems = 5000;
    // Puts 5000 into the save before the purchase. If only the level were stored afterwards, the
    // restart would bring back the upgrade together with the soul gems that paid for it.
    wallet->SaveCurrentCurrency(false);
    shop->Upgrade(SoulUpgrade::OfflineForge);

    auto restarted = StopAfterAnAutosave();
    EXPECT_EQ(Level(SoulUpgrade::OfflineForge), 1);
    EXPECT_EQ(wallet->soulGems, 0);
}

TEST_F(SoulGemShopTest, APrestigeResetKeepsTheUpgrades) {
    wallet->soulGems = 5000;
    shop->Upgrade(SoulUpgrade::AutoMerge);
    // The purchase used up all 5000 soul gems, so the 25 counted after the reset come from this
    // gold alone.
    wallet->AddCurrency(Currency::Gold, testing_support::GoldFor(25));
    menu->Open();
    menu->KickOffReset();
    AdvanceSeconds(7);

    EXPECT_EQ(wallet->soulGems, 25);
    EXPECT_EQ(Level(SoulUpgrade::AutoMerge), 1);
    EXPECT_EQ(SceneBoard::MinutesToAutoMerge(), 30);
}

TEST_F(SoulGemShopTest, AStoredLevelBelowZeroCountsAsLevelZero) {
    // The number at the end of the key picks the upgrade; 1 is offline earnings, as the log line
    // below shows.
    SaveManager::SetInt("soulUpgrade1", -3, shop->saveSoulUpgrades);
    auto restarted = Restart();

    EXPECT_EQ(Level(SoulUpgrade::OfflineEarnings), 0);
    EXPECT_EQ(SceneBoard::OfflineMultiplier(), 0.25f);
    EXPECT_TRUE(LogContains("Stored level -3 of OfflineEarnings"));
    // The price of level 0 is enough, and the purchase leads to level 1. Counting on from -3 would
    // give -2, and a negative level has no price that could be paid.
    wallet->soulGems = 5000;
    shop->Upgrade(SoulUpgrade::OfflineEarnings);
    EXPECT_EQ(Level(SoulUpgrade::OfflineEarnings), 1);
}

}  // namespace
