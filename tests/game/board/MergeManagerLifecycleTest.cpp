/*
 * Checks what the board stores and restores when the game is left, saved or moved to another shop.
 * The tests act on the board, let frames or clock time pass, and then read the saved strings or
 * the scene. Frame time and the clock are separate here, so a test that needs both advances both.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/Pulsar.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/save/SaveManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::GameSceneTest;

class MergeManagerLifecycleTest : public GameSceneTest {};

TEST_F(MergeManagerLifecycleTest, LeavingStampsTheTimeAndComingBackLetsTheForgeCatchUp) {
    GoToBackground();
    EXPECT_EQ(SaveManager::GetString("timeLeft", ""), "2024:1:1:12:0:0");
    EXPECT_EQ(SaveManager::GetString("weaponDravoLeft", ""), "2024:1:1:12:0:0");
    // Ten seconds run unfocused (an advert over the game) earn in play and are not paid again.
    AdvanceSeconds(10);
    // The ten frame seconds do not move this clock, hence the later stamp of exactly 13:0:0. They
    // are taken off the hour: 3600 - 10 leaves just under 3590 seconds away.
    clock->Advance(engine::TimeSpan::FromHours(1));
    ComeBack();
    Step();
    EXPECT_TRUE(LogContains("Away for 3589.99"));
    EXPECT_EQ(Board().GetEmptySlots(), 0);  // 35 items due, twelve slots
    EXPECT_EQ(SaveManager::GetString("timeLeft", ""), "2024:1:1:13:0:0");
}

TEST_F(MergeManagerLifecycleTest, AutosaveStoresTheBoardEveryFiveSeconds) {
    // A spawn during the wait would change the string compared below.
    Board().PauseSpawn(true);
    SetBoard({4, -1, 2});
    // Stops just short of the five-second mark to show that nothing is written early; the next 0.2
    // seconds cross it. Empty slots are saved as -1.
    AdvanceSeconds(4.9);
    EXPECT_EQ(SaveManager::GetString("weaponDravo", ""), "");
    AdvanceSeconds(0.2);
    EXPECT_EQ(SaveManager::GetString("weaponDravo", ""), "4#-1#2#-1#-1#-1#-1#-1#-1#-1#-1#-1");
}

TEST_F(MergeManagerLifecycleTest, AShopUnlockedBeforeTakesItsOwnBoardsHighestWhenCleared) {
    Board().SelectShop(1, false);
    SetBoard({6, 3});
    Board().SelectShop(0, false);
    SetBoard({8});
    // Cleared while shop 0 is open with an item of level 8. On return to shop 1 the highest comes
    // from its own board of 6 and 3, so it is 6 and neither 0 nor 8.
    Board().ClearOldHighData();
    Board().SelectShop(1, false);
    EXPECT_EQ(Board().HighestThisRound(), 6);
}

TEST_F(MergeManagerLifecycleTest, AShopSwitchFadesTheBoardOutAndIn) {
    // The unlock and the stored income are written before the transition, which needs them when
    // the new shop opens.
    SaveManager::SetInt("shop1Unlocked", 1, Board().saveShopUnlocked);
    SaveManager::SetDouble("shop1GPS", 1500, Board().saveShopGps);
    engine::Image& overlay = *Board().overlay;
    Board().Transition(1);
    EXPECT_TRUE(overlay.GetGameObject()->ActiveSelf());
    // The shop changes part way through: at 0.2 seconds the overlay is darkening over shop 0, at
    // 0.9 shop 1 is in place, and by 1.7 the overlay is clear and inactive.
    AdvanceSeconds(0.2);
    EXPECT_GT(overlay.color.a, 0.3f);
    EXPECT_EQ(Board().CurrentShop(), 0);
    AdvanceSeconds(0.7);
    EXPECT_EQ(Board().CurrentShop(), 1);
    AdvanceSeconds(0.8);
    EXPECT_FALSE(overlay.GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(overlay.color.a, 0);
    EXPECT_EQ(Board().incomeDisplay->displayText->text.rfind(CurrencyController::FormatToString(1500), 0), 0u)
        << Board().incomeDisplay->displayText->text;
}

TEST_F(MergeManagerLifecycleTest, ABridgeForcedSaveStoresTheBoard) {
    Board().PauseSpawn(true);
    SetBoard({1, 1});
    // No time passes here, so the stored board comes from this call and not from the autosave.
    SaveManager::Instance()->ForceSave();
    EXPECT_EQ(SaveManager::GetString("weaponDravo", ""), "1#1#-1#-1#-1#-1#-1#-1#-1#-1#-1#-1");
}

}  // namespace
