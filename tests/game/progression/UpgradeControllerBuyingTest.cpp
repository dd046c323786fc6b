/*
 * Drives the upgrade controller of a loaded scene through purchases and checks what they leave
 * behind: the level, the board's forge settings, the gold, the upgrade statistic, the save
 * dictionary and the row's texts. Levels are bought one row at a time, by AutoUpgrade in single
 * steps, or by QuickUpgrade in a run. AutoUpgrade considers just the rows whose notification
 * toggle is on and serves them in row order: forge, speed, gem, double, level boost. Tests
 * therefore set toggles and gold before they act, and call SetupScreen where buttons and texts
 * must match them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/board/ForgeSettings.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/StatTracker.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/screens/UIScreen.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/progression/UpgradeSceneTest.h"

namespace {

using testing_support::SceneBoard;
using Upgrade = UpgradeController::Upgrade;

class UpgradeControllerBuyingTest : public testing_support::UpgradeSceneTest {
protected:
    int TotalLevels() const {
        int total = 0;
        for (Upgrade upgrade : UpgradeController::AllUpgrades) total += Upgrades()->Level(upgrade);
        return total;
    }
    // As the screen's button opens it.
    void OpenScreen() const {
        // Opening comes first and SetupScreen second, so a test that presses a button finds rows
        // priced against the gold it has set; call SetGold before this.
        Upgrades()->upgradeScreen->Open();
        Upgrades()->SetupScreen();
    }
    double Purchases() const { return StatTracker::Instance()->GetStat("upgrades"); }
    // Writes every toggle, so whatever was on before is switched off; NotifyOnly(Upgrade::Double)
    // leaves double as the sole candidate for AutoUpgrade.
    void NotifyOnly(Upgrade only) const {
        for (Upgrade upgrade : UpgradeController::AllUpgrades)
            Upgrades()->Row(upgrade).notificationToggle->SetIsOn(upgrade == only);
    }
};

TEST_F(UpgradeControllerBuyingTest, TheSceneStartsCleanWithEveryLevelAtZero) {
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(TotalLevels(), 0);
    EXPECT_EQ(Upgrades()->NotificationMask(), UpgradeController::AllNotifications);
}

TEST_F(UpgradeControllerBuyingTest, ARowButtonBuysOneLevelAndTheBoardTakesIt) {
    UpgradeController* upgrades = Upgrades();
    const double price = upgrades->GetSpeedCost(0);
    SetGold(price + 10);
    const float spawnTimeBefore = SceneBoard::SpawnTime();
    OpenScreen();

    upgrades->speedUpgradeSlot.button->Press();

    EXPECT_EQ(upgrades->currentSpeedLevel, 1);
    EXPECT_FLOAT_EQ(SceneBoard::SpawnTime(), spawnTimeBefore - 0.1f);
    EXPECT_NEAR(Gold(), 10, 1e-6);
    EXPECT_EQ(Purchases(), 1);
    // Keys join the shop's name with the row's position, counted from zero, so speed is number 1.
    EXPECT_EQ(*upgrades->saveUpgradeLevels->Value()->Find("weaponDravoUpgrade1"), 1);
    // Texts count levels from one while the field counts from zero: level 1 reads as "2", is
    // priced with GetSpeedCost(1), and its description gives 5.0 - 0.1 = 4.9 seconds.
    EXPECT_EQ(upgrades->speedUpgradeSlot.currentLevelText->text, "2");
    EXPECT_EQ(upgrades->speedUpgradeSlot.costText->text, CurrencyController::FormatToString(upgrades->GetSpeedCost(1)));
    EXPECT_EQ(upgrades->speedUpgradeSlot.descriptionText->text, "Forges an item every 4.9 s");
}

TEST_F(UpgradeControllerBuyingTest, TheForgeRowRaisesTheBoardsForgeLevel) {
    SetGold(Upgrades()->GetForgeCost(0));
    Upgrades()->BuyForge();
    EXPECT_EQ(Forge().ForgeStartIndex(), 1);
    EXPECT_EQ(Upgrades()->Level(Upgrade::Forge), 1);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(UpgradeControllerBuyingTest, WithoutEnoughGoldABuyChangesNothing) {
    UpgradeController* upgrades = Upgrades();
    // One gold short is a near miss: the refusal must leave level, gold and statistic untouched
    // and mark the row as unaffordable.
    SetGold(upgrades->GetGemCost(0) - 1);
    upgrades->BuyGemChance();
    EXPECT_EQ(upgrades->currentGemLevel, 0);
    EXPECT_DOUBLE_EQ(Gold(), upgrades->GetGemCost(0) - 1);
    EXPECT_EQ(Purchases(), 0);
    EXPECT_FALSE(upgrades->gemUpgradeSlot.button->interactable);
    EXPECT_EQ(upgrades->gemUpgradeSlot.costText->color, UpgradeSlot::UnaffordableColour);
}

TEST_F(UpgradeControllerBuyingTest, ALevelAtItsMaximumShowsMaxAndIsNotOfferedNorBought) {
    UpgradeController* upgrades = Upgrades();
    upgrades->currentSpeedLevel = UpgradeController::MaxSpeedLevel;
    upgrades->currentGemLevel = UpgradeController::MaxChanceLevel;
    NotifyOnly(Upgrade::Speed);
    SetGold(std::numeric_limits<double>::max());

    upgrades->SetupScreen();
    EXPECT_EQ(upgrades->speedUpgradeSlot.costText->text, "MAX");
    EXPECT_EQ(upgrades->gemUpgradeSlot.costText->text, "MAX");
    EXPECT_FALSE(upgrades->speedUpgradeSlot.button->interactable);
    // Double is not notified, yet its button works: a toggle decides what the automatic purchases
    // take, not what the player may buy by hand.
    EXPECT_TRUE(upgrades->doubleUpgradeSlot.button->interactable);
    // Speed is the sole notified row and is full, so AutoUpgrade has no candidate in spite of the
    // gold.
    EXPECT_FALSE(upgrades->AutoUpgrade());

    upgrades->BuySpeed();
    EXPECT_EQ(upgrades->currentSpeedLevel, UpgradeController::MaxSpeedLevel);
    EXPECT_EQ(Gold(), std::numeric_limits<double>::max());
}

TEST_F(UpgradeControllerBuyingTest, AutoUpgradeBuysALevelOfTheFirstNotifiedAffordableOne) {
    UpgradeController* upgrades = Upgrades();
    NotifyOnly(Upgrade::Double);
    SetGold(upgrades->GetDoubleCost(0) * 10);

    EXPECT_TRUE(upgrades->AutoUpgrade());
    EXPECT_EQ(upgrades->currentDoubleLevel, 1);
    EXPECT_EQ(TotalLevels(), 1);
    EXPECT_EQ(Purchases(), 1);

    // In row order the forge comes first once it is notified again.
    upgrades->forgeUpgradeSlot.notificationToggle->SetIsOn(true);
    EXPECT_TRUE(upgrades->AutoUpgrade());
    EXPECT_EQ(Forge().ForgeStartIndex(), 1);
    // Double is still notified and stays at 1, so the row order decides, not the row bought last.
    EXPECT_EQ(upgrades->currentDoubleLevel, 1);
}

TEST_F(UpgradeControllerBuyingTest, QuickUpgradeWithUnlimitedGoldStopsAfter101Purchases) {
    // A price near 1e25 is far smaller than the gap between doubles at this size (about 2e292), so
    // subtracting it changes nothing and the gold never runs out.
    SetGold(std::numeric_limits<double>::max());
    OpenScreen();
    Upgrades()->quickPurchaseButton->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Purchases(), UpgradeController::QuickUpgradeLimit);
    // The forge to the ladder's end (11), speed to its maximum (49), then gem chance.
    EXPECT_EQ(Forge().ForgeStartIndex(), 11);
    EXPECT_EQ(Upgrades()->currentSpeedLevel, 49);
    // 101 - 11 - 49 = 41: the limit cuts the gem row off midway, and double and level boost get
    // nothing.
    EXPECT_EQ(Upgrades()->currentGemLevel, 41);
}

TEST_F(UpgradeControllerBuyingTest, TheQuickPurchaseOffersExactlyWhatItBuys) {
    UpgradeController* upgrades = Upgrades();
    SetGold(5e9);
    upgrades->SetupScreen();
    double offered = 0;
    // The total comes back through the reference argument and must be taken before QuickUpgrade
    // spends the gold it was worked out for.
    ASSERT_TRUE(upgrades->CanAffordAny(offered));
    EXPECT_TRUE(upgrades->quickPurchaseButton->ActiveSelf());
    EXPECT_EQ(upgrades->quickPurchaseCost->text, CurrencyController::FormatToString(offered));

    upgrades->QuickUpgrade();
    EXPECT_NEAR(5e9 - Gold(), offered, 1e-3);
    EXPECT_GT(TotalLevels(), 5);
    EXPECT_FALSE(upgrades->CanAffordAny(offered));
    EXPECT_FALSE(upgrades->quickPurchaseButton->ActiveSelf());
}

TEST_F(UpgradeControllerBuyingTest, WithEveryToggleOffNothingIsOfferedOrBought) {
    UpgradeController* upgrades = Upgrades();
    for (Upgrade upgrade : UpgradeController::AllUpgrades) upgrades->Row(upgrade).notificationToggle->SetIsOn(false);
    SetGold(std::numeric_limits<double>::max());
    upgrades->SetupScreen();
    double total = 0;
    EXPECT_FALSE(upgrades->CanAffordAny(total));
    EXPECT_FALSE(upgrades->quickPurchaseButton->ActiveSelf());
    // The largest double stands for no price at all. The gold equals it here, so comparing gold
    // with this result would not show that nothing is on offer.
    EXPECT_EQ(upgrades->GetCheapestUpgrade(), std::numeric_limits<double>::max());
    EXPECT_FALSE(upgrades->AutoUpgrade());
    EXPECT_EQ(TotalLevels(), 0);
}

TEST_F(UpgradeControllerBuyingTest, TheHintIsTheCheapestNotifiedPrice) {
    UpgradeController* upgrades = Upgrades();
    EXPECT_DOUBLE_EQ(upgrades->GetCheapestUpgrade(), upgrades->GetForgeCost(0));
    upgrades->forgeUpgradeSlot.notificationToggle->SetIsOn(false);
    EXPECT_DOUBLE_EQ(upgrades->GetCheapestUpgrade(), upgrades->GetSpeedCost(0));
}

TEST_F(UpgradeControllerBuyingTest, AnOpenScreenRefreshesEverySecond) {
    UpgradeController* upgrades = Upgrades();
    upgrades->upgradeScreen->Open();
    upgrades->SetupScreen();
    EXPECT_FALSE(upgrades->forgeUpgradeSlot.button->interactable);
    // The row was set up while the forge was too dear; with gold now matching the price exactly,
    // 1.1 seconds must bring at least one refresh.
    SetGold(upgrades->GetForgeCost(0));
    AdvanceSeconds(1.1);
    EXPECT_TRUE(upgrades->forgeUpgradeSlot.button->interactable);
    EXPECT_EQ(upgrades->forgeUpgradeSlot.costText->color, UpgradeSlot::AffordableColour);
}

TEST_F(UpgradeControllerBuyingTest, TheTabsShowOneOfTheirPanels) {
    UpgradeController* upgrades = Upgrades();
    OpenScreen();
    // The button of the tab on show is disabled and the other one enabled; the gems display comes
    // and goes with the epic panel.
    upgrades->epicButton->Press();
    EXPECT_TRUE(upgrades->epicPanel->ActiveSelf());
    EXPECT_TRUE(upgrades->gemsDisplay->ActiveSelf());
    EXPECT_FALSE(upgrades->standardPanel->ActiveSelf());
    EXPECT_FALSE(upgrades->epicButton->interactable);
    EXPECT_TRUE(upgrades->standardButton->interactable);

    upgrades->standardButton->Press();
    EXPECT_TRUE(upgrades->standardPanel->ActiveSelf());
    EXPECT_FALSE(upgrades->epicPanel->ActiveSelf());
    EXPECT_FALSE(upgrades->gemsDisplay->ActiveSelf());
    EXPECT_FALSE(upgrades->standardButton->interactable);
    EXPECT_TRUE(upgrades->epicButton->interactable);
}

}  // namespace
