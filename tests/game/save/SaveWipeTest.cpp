// A wipe of the local data must not come back: not from the save file, not from an autosave of
// what the old scene still holds, and not from a file the next bridge reads before the writer
// has deleted it.
#include <gtest/gtest.h>

#include "engine/storage/SaveWriter.h"
#include "framework/core/SceneLoader.h"
#include "framework/general/ResetGameHandler.h"
#include "framework/save/SaveManager.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/save/SaveManager.h"
#include "support/game/save/BridgeTest.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

using testing_support::BridgeTest;

class SaveWipeTest : public BridgeTest {
protected:
    SaveWipeTest() {
        SaveManager::SetInt("lastShop", 3);
        SaveManager::SetString("firstLaunch", "2023:1:2:3:4:5");
        SaveManager::Save();
        Step();
        EXPECT_EQ(FileTags().GetInt("lastShop", -1), 3);
    }
};

TEST_F(SaveWipeTest, WipeDeletesTheFileAndHoldsEveryWriteUntilTheNextScene) {
    Vorn::Save::SaveManager::Reset();
    SaveManager* old = SaveManager::Instance();
    EXPECT_TRUE(old->IsHeldUntilSceneLoad());
    EXPECT_EQ(SaveManager::GetInt("lastShop", 0), 0);  // nothing of this run is kept

    SaveManager::SetInt("lastShop", 4);  // what the old scene still holds
    EXPECT_FALSE(old->SaveChanges());
    AdvanceSeconds(12);  // autosaves would have run twice
    engine::SaveWriter::Drain();
    EXPECT_FALSE(SaveFileExists());
    EXPECT_EQ(SaveManager::GetInt("lastShop", 0), 0);

    Vorn::SceneLoader::LoadScene(0);
    Step();
    EXPECT_FALSE(SaveManager::Instance()->IsHeldUntilSceneLoad());
    SaveManager::SetInt("lastShop", 1);
    SaveManager::Save();
    Step();
    platform::SaveTags tags = FileTags();
    EXPECT_EQ(tags.GetInt("lastShop", -1), 1);
    EXPECT_FALSE(tags.Has("firstLaunch"));
}

// The writer has not deleted the file yet when the next scene's bridge opens the store.
TEST_F(SaveWipeTest, NextBridgeDoesNotReadTheFileThatTheWipeIsDeleting) {
    {
        engine::SaveWriter::DeferScope handOverLater;
        Vorn::Save::SaveManager::Reset();
        Vorn::SceneLoader::LoadScene(0);
        Step();
        EXPECT_TRUE(SaveFileExists());
        EXPECT_EQ(SaveManager::GetInt("lastShop", 0), 0);
        EXPECT_EQ(SaveManager::GetString("firstLaunch", ""), "");
    }
    engine::SaveWriter::Drain();
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(SaveWipeTest, WipedProgressStaysGoneAfterARestart) {
    Vorn::General::ResetGameHandler::ResetGame(true);
    Step();
    auto next = Restart();
    EXPECT_EQ(SaveManager::GetInt("lastShop", 0), 0);
    EXPECT_EQ(SaveManager::GetString("firstLaunch", ""), "");
}

class SaveWipeSceneTest : public testing_support::GameSceneTest {};

TEST_F(SaveWipeSceneTest, WalletOfAWipedGameStartsAgainAfterARestart) {
    const double startingGold = Wallet().GetCurrency(Currency::Gold);
    Wallet().AddCurrency(Currency::Gold, 1000);
    StoreNow();
    Step();

    Vorn::General::ResetGameHandler::ResetGame(true);
    AdvanceSeconds(6);  // the new scene's autosave included
    EXPECT_EQ(Wallet().GetCurrency(Currency::Gold), startingGold);
    Restart();
    EXPECT_EQ(Wallet().GetCurrency(Currency::Gold), startingGold);
}

}  // namespace
