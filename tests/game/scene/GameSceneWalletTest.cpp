// The wallet as the game scene wires it: its damaged-save screen and that screen's reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/BoardShops.h"
#include "game/board/CenterToObject.h"
#include "game/board/ShopListing.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveManager.h"
#include "game/screens/UIScreen.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

class GameSceneWalletTest : public testing_support::GameSceneTest {
protected:
    // The player leaves, and the game starts again over a save file that holds only `record`.
    void StartOver(const std::string& record) {
        Leave();
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path() / "Dravo1");
        platform::TaggedSaveFile file(folder.Path() / "Dravo1" / "saveData.txt");
        file.Write("CurrencyData", record);
        ASSERT_TRUE(file.Commit().Ok());
        StartAgain();
    }
};

TEST_F(GameSceneWalletTest, DamagedStoredAmountsOpenTheDamagedSaveScreen) {
    SoulGemMenu::resetting() = false;
    StartOver("NaN;10;50;50;0;0");

    UIScreen* screen = Wallet().bugScreen;
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(SoulGemMenu::resetting());
    Step();
    engine::GameObject* message = screen->GetGameObject()->Find("Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::Text>()->text,
              "Your save data is damaged: some amounts could not be read.");
}

// The back key leaves the screen; its reset gives the damaged amounts a new player's values,
// keeps the sound ones, starts the board and its upgrades again and lets the game go on.
TEST_F(GameSceneWalletTest, TheDamagedSaveScreenResetsTheDamagedAmountsAndFreesTheGame) {
    SoulGemMenu::resetting() = false;
    StartOver("NaN;25;Infinity;5000;-Infinity;2");
    UIScreen* screen = Wallet().bugScreen;
    ASSERT_TRUE(screen->IsOpen());
    PressBack();
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_TRUE(SoulGemMenu::resetting());

    ShopListing& shops = *ShopListing::Find();
    shops.UnlockShop(1);
    SetBoard({3, 2});
    UpgradeController& upgrades = *BoardShops::Find()->BoardObject()->GetComponent<UpgradeController>();
    upgrades.currentSpeedLevel = 4;
    upgrades.SaveUpgrades();
    engine::GameObject* reset = screen->GetGameObject()->Find("ResetSaveButton");
    ASSERT_NE(reset, nullptr);
    Tap(*reset);

    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(SoulGemMenu::resetting());
    EXPECT_EQ(Wallet().GetSaveData(), "50;25;50;5000;0;2");
    EXPECT_DOUBLE_EQ(Wallet().soulMultiplier, 1);
    EXPECT_FALSE(shops.GetShopUnlocked(1));
    EXPECT_FALSE(Slot(0).IsActive());
    EXPECT_FALSE(Slot(1).IsActive());
    EXPECT_EQ(upgrades.currentSpeedLevel, 0);
    EXPECT_EQ(SaveManager::GetInt("weaponDravoUpgrade1", -1, upgrades.saveUpgradeLevels), 0);

    Restart();
    EXPECT_FALSE(Wallet().bugScreen->IsOpen());
    EXPECT_FALSE(SoulGemMenu::resetting());
    EXPECT_EQ(Wallet().GetSaveData(), "50;25;50;5000;0;2");
}

TEST_F(GameSceneWalletTest, SoundAmountsLeaveTheDamagedSaveScreenClosed) {
    StartOver("1234.5;10;1234.5;5000;0;0");

    ASSERT_NE(Wallet().bugScreen, nullptr);
    EXPECT_FALSE(Wallet().bugScreen->IsOpen());
    EXPECT_FALSE(SoulGemMenu::resetting());
    EXPECT_DOUBLE_EQ(Wallet().currentGold, 1234.5);
}

}  // namespace
