// The typed calls that name a framework save value: reads answer from it once it is populated,
// writes reach the save file first and the save value once the bridge has started.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "framework/save/SaveValueKinds.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueDoubleDictionary.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/SaveValueStringDictionary.h"
#include "support/game/save/BridgeTest.h"

namespace {

using engine::PlayerPrefs;
using testing_support::BridgeTest;
using Vorn::Save::SaveValue;
using Vorn::Save::SaveValueDouble;
using Vorn::Save::SaveValueInt;
using Vorn::Save::SaveValueString;

class SaveManagerMirrorTest : public BridgeTest {
protected:
    template <class V>
    static V& Mirror(const std::string& key) {
        // The key names the save value itself and is independent of the key passed to SaveManager,
        // which is why the two differ in these tests.
        return *SaveValue<>::CreateInstance<V>(key);
    }
    // The bridge made and past its start, as in the game scene.
    void StartBridge() {
        // Instance only makes the bridge; the step runs its start. Tests of the unstarted state
        // call Instance alone.
        SaveManager::Instance();
        Step();
        ASSERT_TRUE(SaveManager::Initialised());
    }
};

TEST_F(SaveManagerMirrorTest, ALegacyIntMovesIntoTheSaveValueAndTheFile) {
    PlayerPrefs::SetInt("lastShop", 7);
    auto& lastShop = Mirror<SaveValueInt>("MergeManagerLastShop");
    // One read moves the 7 into the save value and deletes the legacy key at once. The save file
    // follows only with the next frame, hence the check that it does not exist yet.
    EXPECT_EQ(SaveManager::GetInt("lastShop", 0, &lastShop), 7);
    EXPECT_TRUE(lastShop.IsPopulated());
    EXPECT_EQ(lastShop.Value(), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("lastShop"));
    EXPECT_FALSE(SaveFileExists());

    Step();
    EXPECT_EQ(FileTags().GetInt("lastShop", -1), 7);
}

TEST_F(SaveManagerMirrorTest, APopulatedSaveValueAnswersBeforeTheOlderStores) {
    // The file and the save values hold different contents under the same lookups, so each answer
    // shows where it came from: 9 and not 3, 2.5 and not 1.5.
    platform::SaveTags file;
    file.Set("lastShop", 3);
    file.Set("money", 1.5);
    file.Set("name", std::string("file"));
    WriteFile(file);
    auto& lastShop = Mirror<SaveValueInt>("MirrorInt");
    auto& money = Mirror<SaveValueDouble>("MirrorDouble");
    auto& name = Mirror<SaveValueString>("MirrorString");
    lastShop.SetValue(9);
    money.SetValue(2.5);
    name.SetValue(std::string("value"));

    EXPECT_EQ(SaveManager::GetInt("lastShop", 0, &lastShop), 9);
    EXPECT_DOUBLE_EQ(SaveManager::GetDouble("money", 0, &money), 2.5);
    EXPECT_EQ(SaveManager::GetString("name", "", &name), "value");
    // The bridge's own keys are not the save values': nothing there makes HasKey true.
    EXPECT_FALSE(SaveManager::HasKey("MirrorInt"));
}

TEST_F(SaveManagerMirrorTest, AKeyOnlyInASaveValueIsNotAKeyOfTheBridge) {
    auto& lastShop = Mirror<SaveValueInt>("MirrorInt");
    lastShop.SetValue(4);
    // HasKey knows nothing of save values, although GetInt with the save value finds the 4. A
    // caller cannot use HasKey to decide whether such a read will succeed.
    EXPECT_FALSE(SaveManager::HasKey("lastShop"));
    EXPECT_EQ(SaveManager::GetInt("lastShop", 0, &lastShop), 4);
}

TEST_F(SaveManagerMirrorTest, AWriteBeforeTheBridgeStartedReachesOnlyTheFileStore) {
    auto& value = Mirror<SaveValueInt>("MirrorInt");
    SaveManager::Instance();
    ASSERT_FALSE(SaveManager::Initialised());
    // Without the start the write stops halfway: the change is kept for the file, the save value
    // stays unpopulated at 0, and one warning is logged.
    SaveManager::SetInt("k", 5, &value);
    EXPECT_EQ(SaveManager::Instance()->Changes().GetInt("k"), 5);
    EXPECT_FALSE(value.IsPopulated());
    EXPECT_EQ(value.Value(), 0);
    EXPECT_TRUE(LogContains("Failed to save k to new system: Not yet initialised"));
    EXPECT_EQ(engine::Log::CountContaining("Not yet initialised", engine::LogLevel::Warning), 1u);

    // The value is not lost to the save value: the next read finds 5 in the file's changes and
    // copies it over.
    EXPECT_EQ(SaveManager::GetInt("k", 0, &value), 5);
    EXPECT_EQ(value.Value(), 5);
}

TEST_F(SaveManagerMirrorTest, EveryWriteFormReachesTheFileStoreAndItsSaveValue) {
    StartBridge();
    auto& intValue = Mirror<SaveValueInt>("MirrorInt");
    auto& doubleValue = Mirror<SaveValueDouble>("MirrorDouble");
    auto& stringValue = Mirror<SaveValueString>("MirrorString");
    auto& ints = Mirror<SaveValueIntDictionary>("MirrorInts");
    auto& doubles = Mirror<SaveValueDoubleDictionary>("MirrorDoubles");
    auto& strings = Mirror<SaveValueStringDictionary>("MirrorStrings");
    // Each row holds a write, a check of the save value and the tag expected for the file. For a
    // dictionary the key passed to the call is also the entry's key inside the map.
    struct Case {
        const char* key;
        std::function<void()> write;
        std::function<bool()> mirrored;
        platform::SaveTagValue inFile;
    };
    const Case cases[] = {
        {"int", [&] { SaveManager::SetInt("int", 3, &intValue); }, [&] { return intValue.Value() == 3; }, 3},
        {"double", [&] { SaveManager::SetDouble("double", 0.5, &doubleValue); },
         [&] { return doubleValue.Value() == 0.5; }, 0.5},
        {"string", [&] { SaveManager::SetString("string", "x", &stringValue); },
         [&] { return *stringValue.Value() == "x"; }, std::string("x")},
        {"int entry", [&] { SaveManager::SetInt("int entry", 4, &ints); },
         [&] { return *ints.Value()->Find("int entry") == 4; }, 4},
        {"double entry", [&] { SaveManager::SetDouble("double entry", 1.5, &doubles); },
         [&] { return *doubles.Value()->Find("double entry") == 1.5; }, 1.5},
        {"string entry", [&] { SaveManager::SetString("string entry", "y", &strings); },
         [&] { return *strings.Value()->Find("string entry") == "y"; }, std::string("y")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        c.write();
        EXPECT_TRUE(c.mirrored());
        // Asserted, because the next line dereferences the result.
        ASSERT_TRUE(SaveManager::Instance()->Changes().Find(c.key));
        EXPECT_EQ(*SaveManager::Instance()->Changes().Find(c.key), c.inFile);
    }
    SaveManager::Save();
    // Six writes give exactly six tags: dictionary entries are stored in the file as separate
    // keys, and the save values' own names do not appear there.
    EXPECT_EQ(FileTags().Size(), 6u);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(SaveManagerMirrorTest, ADictionaryLackingTheKeyReadsOldStoresOnceAndKeepsTheEntry) {
    platform::SaveTags file;
    file.Set("shop1", 4);
    WriteFile(file);
    auto& levels = Mirror<SaveValueIntDictionary>("MirrorInts");
    // The map is populated but has no shop1, so a populated dictionary alone must not end the
    // lookup: the read goes on to the file.
    levels.SetValue(Vorn::OrderedMap<std::string, std::int32_t>{{"weaponDravo", 2}});

    EXPECT_EQ(SaveManager::GetInt("shop1", 0, &levels), 4);
    EXPECT_EQ(*levels.Value()->Find("shop1"), 4);
    // Changes only the file's side to 8. The second read still gives 4, because the first one put
    // the entry into the map and the map answers first.
    SaveManager::Instance()->AddToData("shop1", 8);
    EXPECT_EQ(SaveManager::GetInt("shop1", 0, &levels), 4);
    // Adding shop1 kept the entries that were there before.
    EXPECT_EQ(SaveManager::GetInt("weaponDravo", 0, &levels), 2);
}

TEST_F(SaveManagerMirrorTest, ADictionaryWithoutAMapGetsOneUnlessItIsBlocked) {
    platform::SaveTags file;
    file.Set("weaponUpgrade0", 6);
    file.Set("gps", 2.5);
    WriteFile(file);
    auto& upgrades = Mirror<SaveValueIntDictionary>("MirrorInts");
    // upgrade0 is found nowhere, so the second name is tried and gives 6. The new map stores it
    // under the first name, the one later reads ask for.
    EXPECT_EQ(SaveManager::GetInt("upgrade0", "weaponUpgrade0", 0, &upgrades), 6);
    EXPECT_TRUE(upgrades.IsPopulated());
    EXPECT_EQ(*upgrades.Value()->Find("upgrade0"), 6);

    auto& gps = Mirror<SaveValueDoubleDictionary>("MirrorDoubles");
    // A blocked save value accepts no map. The read still returns the file's 2.5 but leaves
    // nothing behind in the dictionary.
    gps.SetBlockChanges(true);
    EXPECT_DOUBLE_EQ(SaveManager::GetDouble("gps", 0, &gps), 2.5);
    EXPECT_EQ(gps.Value(), nullptr);
    EXPECT_FALSE(gps.IsPopulated());
}

TEST_F(SaveManagerMirrorTest, TheAliasReadMigratesNothing) {
    PlayerPrefs::SetInt("upgrade0", 1);
    auto& upgrades = Mirror<SaveValueIntDictionary>("MirrorInts");
    // The form with two names does not look at the preferences: the legacy 1 is neither returned
    // nor removed, and the default 3 comes back.
    EXPECT_EQ(SaveManager::GetInt("upgrade0", "weaponUpgrade0", 3, &upgrades), 3);
    EXPECT_TRUE(PlayerPrefs::HasKey("upgrade0"));
}

}  // namespace
