/*
 * Plays the rune features through the full game scene: the rune screen with its popups, crafting
 * for gems, equipping a rune in a socket, and a lucky box. Tests set up the inventory or the gems
 * first, then drive the menu by taps, button presses or direct calls, and check both the shown
 * texts and the counts in RuneManager.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/CenterToObject.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/LuckyBoxManager.h"
#include "game/progression/RuneManager.h"
#include "game/progression/RuneSelectionMenu.h"
#include "game/progression/RuneSlot.h"
#include "game/screens/UIScreen.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

class GameSceneRunesTest : public GameSceneTest {
protected:
    static RuneSelectionMenu& Menu() { return *engine::FindObjectOfType<RuneSelectionMenu>(true); }
    static RuneManager& Runes() { return *RuneManager::Instance(); }
    static engine::GameObject& Part(engine::GameObject* parent, const char* path) {
        engine::GameObject* part = parent->Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    // Overwrites the balance instead of adding to it, so the sums in the tests do not depend on
    // what the scene starts with.
    void SetGems(double gems) const { Wallet().currentGems = gems; }
};

TEST_F(GameSceneRunesTest, TheHudButtonOpensTheRuneScreenAndACellItsPopup) {
    ASSERT_EQ(Menu().runeSlots.size(), RuneEffectNames.size() * TierNames.size());
    // Reads as effect 1, tier 2, count 3, which the popup below shows as Rare HASTE with a count
    // of 3.
    Runes().LoadInventoryText("1~2~3");
    Tap(Part(Menu().GetGameObject()->GetParent(), "RunesButton"));
    ASSERT_TRUE(Menu().IsOpen());
    EXPECT_FALSE(Menu().FromSlot());
    Tap(Part(Menu().GetGameObject(), "Runes/Haste/Rare"));
    ASSERT_TRUE(Menu().popup->IsOpen());
    EXPECT_EQ(Menu().popupNameText->text, "Rare HASTE");
    EXPECT_EQ(Menu().popupCountText->text, "3");
    EXPECT_EQ(Menu().popupCostText->text, "x4");
    // The loaded inventory holds 3 runes in all, fewer than the 4 the cost asks for, so crafting
    // stays disabled.
    EXPECT_FALSE(Menu().popupCraftButton->interactable);
}

TEST_F(GameSceneRunesTest, ACommonRuneIsCraftedThroughTheGemConfirmation) {
    SetGems(30);
    Menu().Open();
    Menu().SelectRune(RuneEffect::Fortune, Tier::Common);
    EXPECT_EQ(Menu().popupCostText->text, "25");
    Menu().popupCraftButton->Press();
    ASSERT_TRUE(Menu().craftPopup->IsOpen());
    // The first press only opens the confirmation and gives no rune. The press on its Craft button
    // does the exchange: 30 gems less 25 leaves 5, and the count goes from 0 to 1.
    EXPECT_EQ(Runes().GetCount(RuneEffect::Fortune, Tier::Common), 0);
    Part(Menu().craftPopup->GetGameObject(), "Buttons/Craft").GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Runes().GetCount(RuneEffect::Fortune, Tier::Common), 1);
    EXPECT_EQ(Wallet().currentGems, 5);
    EXPECT_EQ(Menu().popupCountText->text, "1");
    EXPECT_FALSE(Menu().craftPopup->IsOpen());
}

TEST_F(GameSceneRunesTest, ASocketOpensTheScreenToEquipAndAssignPutsTheRuneThere) {
    Runes().LoadInventoryText("0~4~1");
    Menu().Open(Slot(3), 2);
    EXPECT_TRUE(Menu().FromSlot());
    EXPECT_TRUE(Menu().noneButton->GetGameObject()->ActiveSelf());
    Menu().SelectRune(RuneEffect::Earnings, Tier::Legendary);
    Menu().popupAssignButton->Press();
    EXPECT_EQ(Slot(3).GetRune(2), Rune(RuneEffect::Earnings, Tier::Legendary));
    // Equipping moves the rune: the single one loaded above leaves the inventory as it enters
    // socket 2 of slot 3.
    EXPECT_EQ(Runes().GetCount(RuneEffect::Earnings, Tier::Legendary), 0);
    EXPECT_FALSE(Menu().IsOpen());
    // The test asks for no save of its own before this, and the socket must still hold its rune in
    // the restarted game.
    Restart();
    EXPECT_EQ(Slot(3).GetRune(2), Rune(RuneEffect::Earnings, Tier::Legendary));
}

TEST_F(GameSceneRunesTest, AGemStoreBoxIsShownAndItsRunesAreHeld) {
    SetGems(1000);
    double gemCost = 0;
    ASSERT_TRUE(EpicUpgradeController::Instance()->Purchase("boxRare", gemCost));
    LuckyBoxManager& boxes = *LuckyBoxManager::Instance();
    EXPECT_TRUE(boxes.menuObject->ActiveSelf());
    // Summed over every effect and tier, so the test does not depend on which runes the box gave.
    // It runs before the box is tapped open, so the runes must be held from the purchase on.
    int held = 0;
    for (std::size_t effect = 0; effect < RuneEffectNames.size(); ++effect)
        for (std::size_t tier = 0; tier < TierNames.size(); ++tier)
            held += Runes().GetCount(static_cast<RuneEffect>(effect), static_cast<Tier>(tier));
    EXPECT_EQ(held, boxes.Find(Tier::Rare)->Count());
    // A little longer than the drop, so the tap comes after the box has landed.
    AdvanceSeconds(LuckyBoxManager::DropInSeconds + 0.1);
    Tap(*boxes.tapToOpen);
    AdvanceSeconds(5);
    ASSERT_TRUE(boxes.doneButton->ActiveSelf());
    Tap(*boxes.doneButton);
    EXPECT_FALSE(boxes.menuObject->ActiveSelf());
}

}  // namespace
