/*
 * Checks how SetupNewUser tells new players from old ones by the tutorial key and the gold ever
 * earned, and that only a positive answer is stored.
 */
#include "game/save/PersistentSaveLoad.h"

#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "game/save/SaveBridgeHooks.h"
#include "game/save/SaveManager.h"
#include "support/game/save/BridgeTest.h"

namespace {

using testing_support::BridgeTest;

class PersistentSaveLoadTest : public BridgeTest {
protected:
    static bool NewUserWithGoldEver(double gold) {
        // The total comes through a hook, so no wallet is needed.
        SaveBridgeHooks::Current().totalGoldEver = [gold] { return gold; };
        PersistentSaveLoad* persistent = PersistentSaveLoad::Instance();
        persistent->SetupNewUser();
        return persistent->NewUser();
    }
};

TEST_F(PersistentSaveLoadTest, APlayerIsNewUntilTutorialOrFiftyGoldAndStaysNewOnceMarked) {
    engine::PlayerPrefs::SetInt("tutComplete", 1);
    EXPECT_FALSE(NewUserWithGoldEver(0));
    engine::PlayerPrefs::DeleteKey("tutComplete");
    EXPECT_FALSE(NewUserWithGoldEver(51));
    EXPECT_FALSE(SaveManager::HasKey("newUser"));

    EXPECT_TRUE(NewUserWithGoldEver(50));
    EXPECT_EQ(SaveManager::Instance()->Changes().GetInt("newUser"), 1);
    // The mark stored by the call before outweighs the 1000 gold, which alone would make the
    // player an old one.
    EXPECT_TRUE(NewUserWithGoldEver(1000));
}

}  // namespace
