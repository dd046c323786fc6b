/*
 * Checks how upgrade levels and notification toggles survive shop switches, restarts, older save
 * layouts and a prestige reset. The forge's level is read from the board's forge settings and the
 * others from the controller; selecting a shop replaces them all with that shop's stored levels.
 * Restart brings the scene up again, and a lambda given to it prepares the save that the new scene
 * reads. The toggles are stored apart from the levels, as one mask. Upgrades() is fetched again
 * after a restart, as a pointer kept from before could belong to the earlier scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Toggle.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/ForgeSettings.h"
#include "game/board/ShopListing.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveManager.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/progression/UpgradeSceneTest.h"

namespace {

using testing_support::SceneBoard;
using Upgrade = UpgradeController::Upgrade;
using testing_support::FirstStart;

class UpgradeControllerSavingTest : public testing_support::UpgradeSceneTest {
protected:
    // Buys `count` levels of one upgrade with exactly the gold they cost.
    void BuyLevels(Upgrade upgrade, int count) const {
        for (int i = 0; i < count; ++i) {
            // The price is read again for each level because it depends on the level and the shop.
            // The ASSERT_EQ below ends just this helper, not the test that called it.
            SetGold(Upgrades()->Cost(upgrade, Upgrades()->Level(upgrade)));
            const int before = Upgrades()->Level(upgrade);
            Upgrades()->Buy(upgrade);
            ASSERT_EQ(Upgrades()->Level(upgrade), before + 1);
        }
    }
    std::vector<bool> Toggles() const {
        std::vector<bool> on;
        for (Upgrade upgrade : UpgradeController::AllUpgrades)
            on.push_back(Upgrades()->Row(upgrade).notificationToggle->IsOn());
        return on;
    }
    // Reads the controller's own flags, where Toggles reads the switches on screen; both lists
    // follow AllUpgrades, so they can be compared directly.
    std::vector<bool> Flags() const {
        std::vector<bool> on;
        for (Upgrade upgrade : UpgradeController::AllUpgrades) on.push_back(Upgrades()->Notified(upgrade));
        return on;
    }
};

TEST_F(UpgradeControllerSavingTest, EachShopKeepsItsLevelsAcrossShopSwitchesAndARestart) {
    BuyLevels(Upgrade::Speed, 2);
    BuyLevels(Upgrade::Forge, 1);

    SceneBoard::SelectShop(1);
    EXPECT_EQ(Upgrades()->costStartIndex, 3);
    EXPECT_FLOAT_EQ(Upgrades()->expMultiplier, 1.2f);
    EXPECT_EQ(Upgrades()->currentSpeedLevel, 0);
    EXPECT_EQ(Forge().ForgeStartIndex(), 0);
    BuyLevels(Upgrade::Gem, 1);

    SceneBoard::SelectShop(0);
    EXPECT_EQ(Upgrades()->currentSpeedLevel, 2);
    EXPECT_EQ(Forge().ForgeStartIndex(), 1);
    EXPECT_EQ(Upgrades()->currentGemLevel, 0);

    auto restarted = Restart(FirstStart + engine::TimeSpan::FromHours(1));
    EXPECT_EQ(Shops().CurrentShop(), 0);
    EXPECT_EQ(Upgrades()->currentSpeedLevel, 2);
    EXPECT_EQ(Forge().ForgeStartIndex(), 1);
    // Two speed levels of 0.1 seconds each must be applied to the board again on loading: 5.0 -
    // 0.2 = 4.8.
    EXPECT_FLOAT_EQ(SceneBoard::SpawnTime(), 5.0f - 0.2f);
    SceneBoard::SelectShop(1);
    EXPECT_EQ(Upgrades()->currentGemLevel, 1);
    EXPECT_EQ(Upgrades()->currentSpeedLevel, 0);
}

TEST_F(UpgradeControllerSavingTest, TheDefaultShopDoesNotTakeTheForgeLevelOfTheShopLeft) {
    SceneBoard::SelectShop(1);
    BuyLevels(Upgrade::Forge, 2);
    ASSERT_EQ(Forge().ForgeStartIndex(), 2);

    SceneBoard::SelectShop(0);
    EXPECT_EQ(Forge().ForgeStartIndex(), 0);
    // Checks the save as well as the board: a 2 here would mean shop 1's forge level had been
    // stored under shop 0's key.
    EXPECT_EQ(SaveManager::GetInt("weaponDravoUpgrade0", 0, Upgrades()->saveUpgradeLevels), 0);
}

TEST_F(UpgradeControllerSavingTest, OldKeysOfTheDefaultShopAndLegacyPrefsOfOthersAreRead) {
    auto restarted = Restart(FirstStart, [this] {
        // Clearing the folder removes what the first run saved, so the file holds just the keys
        // without a shop name: upgrade0 is the forge, upgrade1 speed and upgrade2 gem.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path() / "Dravo1");
        platform::TaggedSaveFile file(folder.Path() / "Dravo1" / "saveData.txt");
        file.Write("upgrade0", 3);
        file.Write("upgrade1", 7);
        file.Write("upgrade2", 2);
        ASSERT_TRUE(file.Commit().Ok());
        engine::PlayerPrefs::SetInt("armourUpgrade3", 5);
        engine::PlayerPrefs::Save();
    });
    EXPECT_EQ(Forge().ForgeStartIndex(), 3);
    EXPECT_EQ(Upgrades()->currentSpeedLevel, 7);
    EXPECT_EQ(Upgrades()->currentGemLevel, 2);

    SceneBoard::SelectShop(1);
    EXPECT_EQ(Upgrades()->currentDoubleLevel, 5);
    // Loading moves the old preference out: the key is gone afterwards, so a later load cannot
    // read it a second time.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("armourUpgrade3"));
}

// A level outside 0..the maximum would price the forge at NaN (or at 0) and apply unreachable
// chances: it is loaded clamped, with a warning, and the forge can be bought again.
TEST_F(UpgradeControllerSavingTest, StoredLevelsOutsideTheirRangeAreClampedWithAWarning) {
    // 99 is the gem maximum itself, so it loads unchanged and without a warning. The forge's limit
    // depends on the shop: 40 becomes 5 in shop 1, while shop 0's ladder reaches 11.
    const struct {
        int shop;
        Upgrade upgrade;
        const char* key;
        int stored;
        int loaded;
    } cases[] = {
        {0, Upgrade::Forge, "weaponDravoUpgrade0", -3, 0},        {0, Upgrade::Speed, "weaponDravoUpgrade1", 60, 49},
        {0, Upgrade::Gem, "weaponDravoUpgrade2", 99, 99},         {0, Upgrade::Double, "weaponDravoUpgrade3", -1, 0},
        {0, Upgrade::LevelBoost, "weaponDravoUpgrade4", 150, 99}, {1, Upgrade::Forge, "armourUpgrade0", 40, 5},
    };
    auto restarted = Restart(FirstStart, [&cases, this] {
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path() / "Dravo1");
        platform::TaggedSaveFile file(folder.Path() / "Dravo1" / "saveData.txt");
        for (const auto& c : cases) file.Write(c.key, c.stored);
        ASSERT_TRUE(file.Commit().Ok());
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SceneBoard::SelectShop(c.shop);
        EXPECT_EQ(Upgrades()->Level(c.upgrade), c.loaded);
        // The message holds both the number and the key, so warnings gathered from the other cases
        // cannot match this one.
        EXPECT_EQ(LogContains("Stored level " + std::to_string(c.stored) + " of " + c.key), c.stored != c.loaded);
    }

    SceneBoard::SelectShop(0);
    EXPECT_TRUE(std::isfinite(Upgrades()->Cost(Upgrade::Forge, Upgrades()->Level(Upgrade::Forge))));
    BuyLevels(Upgrade::Forge, 1);
}

TEST_F(UpgradeControllerSavingTest, APrestigeResetClearsEveryShopAndWritesTheFileAtOnce) {
    BuyLevels(Upgrade::Double, 2);
    SceneBoard::SelectShop(1);
    BuyLevels(Upgrade::LevelBoost, 1);
    BuyLevels(Upgrade::Forge, 1);

    Upgrades()->ResetUpgrades();

    EXPECT_EQ(Forge().ForgeStartIndex(), 0);
    EXPECT_EQ(Upgrades()->currentLevelBoost, 0);
    // The test requests no save, so ResetUpgrades itself has to have written the file. The default
    // of -1 tells a missing key from a stored 0, also for upgrades that were never bought.
    const platform::SaveTags tags = FileTags();
    for (const char* shop : {"weaponDravo", "armour"})
        for (int i = 0; i < 5; ++i) {
            const std::string key = std::string(shop) + "Upgrade" + std::to_string(i);
            EXPECT_EQ(tags.GetInt(key, -1), 0) << key;
            EXPECT_EQ(SaveManager::GetInt(key, -1, Upgrades()->saveUpgradeLevels), 0) << key;
        }
}

TEST_F(UpgradeControllerSavingTest, AToggleChangeStoresTheMaskAndARestartRestoresIt) {
    Upgrades()->gemUpgradeSlot.notificationToggle->SetIsOn(false);
    EXPECT_FALSE(Upgrades()->notifyGem);
    // The mask adds 1, 2, 4, 8 and 16 in row order; gem is worth 4, so 31 - 4 = 27.
    EXPECT_EQ(Upgrades()->saveUpgradeNotifications->Value(), 27);
    EXPECT_EQ(SaveManager::GetInt("upgradeNotifications", 31), 27);

    auto restarted = Restart(FirstStart);
    EXPECT_EQ(Toggles(), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_EQ(Flags(), Toggles());
}

TEST_F(UpgradeControllerSavingTest, AMaskDecodesByThresholdsWithoutBeingStoredBack) {
    struct Case {
        int mask;
        std::vector<bool> on;  // forge, speed, gem, double, level boost
    };
    // Each weight from 16 down to 1 is taken off if the rest still reaches it: 5 gives 4 + 1, gem
    // and forge. 40 passes every threshold (40, 24, 16, 12, 10) and turns all on, where a plain
    // bit test would find just 8; -1 reaches none.
    const Case cases[] = {
        {0, {false, false, false, false, false}}, {31, {true, true, true, true, true}},
        {5, {true, false, true, false, false}},   {16, {false, false, false, false, true}},
        {40, {true, true, true, true, true}},     {-1, {false, false, false, false, false}},
    };
    // The stored mask becomes 31 - 2 = 29, which no case uses, so a write by LoadFromInt would
    // show.
    Upgrades()->speedUpgradeSlot.notificationToggle->SetIsOn(false);
    const int stored = Upgrades()->saveUpgradeNotifications->Value();
    for (const Case& c : cases) {
        Upgrades()->LoadFromInt(c.mask);
        EXPECT_EQ(Flags(), c.on) << c.mask;
        EXPECT_EQ(Toggles(), c.on) << c.mask;
        EXPECT_EQ(Upgrades()->saveUpgradeNotifications->Value(), stored) << c.mask;
        EXPECT_TRUE(Upgrades()->allowUpdate);
    }
}

// Zero must not be taken for an absent mask, which starts with every toggle on.
TEST_F(UpgradeControllerSavingTest, AStoredMaskOfZeroStartsWithEveryToggleOff) {
    for (Upgrade upgrade : UpgradeController::AllUpgrades) Upgrades()->Row(upgrade).notificationToggle->SetIsOn(false);
    auto restarted = Restart(FirstStart);
    EXPECT_EQ(Toggles(), std::vector<bool>(5, false));
}

}  // namespace
