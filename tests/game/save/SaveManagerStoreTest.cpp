/*
 * Exercises SaveManager over its save file: legacy preferences move into it, changes gather in
 * memory, and a queued save, the autosave, a pause or a call to Save writes them out. Setting a
 * value does not open the store; the first lookup does, which loads the file beneath the pending
 * changes and starts the autosave. Writing goes through SaveWriter, so a test drains it before it
 * counts logged errors or copies the file. Changes that could not be written stay pending for the
 * next save.
 */
#include "game/save/SaveManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"
#include "framework/helper/FilePathHelper.h"
#include "game/save/SaveBridgeHooks.h"
#include "support/game/save/BridgeTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using testing_support::BridgeTest;

class SaveManagerStoreTest : public BridgeTest {};

TEST_F(SaveManagerStoreTest, LegacyIntMigratesIntoTheFileNextFrame) {
    PlayerPrefs::SetInt("lastShop", 7);
    EXPECT_EQ(SaveManager::GetInt("lastShop", 0), 7);
    // The legacy key goes at once, but the file is written only by the save queued for the next
    // frame.
    EXPECT_FALSE(PlayerPrefs::HasKey("lastShop"));
    EXPECT_FALSE(SaveFileExists());

    Step();
    EXPECT_EQ(FileTags().GetInt("lastShop", -1), 7);
    EXPECT_FALSE(SaveManager::Instance()->IsSaveQueued());
}

TEST_F(SaveManagerStoreTest, MigratedLegacyKeyStaysGoneAfterARestartWithoutFocusLoss) {
    PlayerPrefs::SetString("firstLaunch", "2023:1:2:3:4:5");
    // Puts the legacy key on disk first. Otherwise its absence after the restart would prove
    // nothing about the migration.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(SaveManager::GetString("firstLaunch", ""), "2023:1:2:3:4:5");
    Step();

    // A crash now: the next start must not find the legacy key and migrate it again.
    auto next = FreshRuntime();
    // The new runtime needs the data folder set again. It is the same folder, so it finds the
    // stores just as the crash left them.
    engine::DataFolders::SetPersistent(folder.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("firstLaunch"));
    EXPECT_EQ(FileTags().GetString("firstLaunch"), "2023:1:2:3:4:5");
}

TEST_F(SaveManagerStoreTest, EachCallMigratesOnlyItsOwnKind) {
    struct Case {
        const char* name;
        std::function<void()> call;
        bool migrates;
    };
    // Plain int and string calls migrate, reading or writing. Double calls, HasKey and the form
    // with two names leave the preference alone.
    const Case cases[] = {
        {"GetInt", [] { SaveManager::GetInt("k", 0); }, true},
        {"SetInt", [] { SaveManager::SetInt("k", 1); }, true},
        {"GetString", [] { SaveManager::GetString("k", ""); }, true},
        {"SetString", [] { SaveManager::SetString("k", "x"); }, true},
        {"GetInt with alias", [] { SaveManager::GetInt("k", "old", 0); }, false},
        {"GetDouble", [] { SaveManager::GetDouble("k", 0.0); }, false},
        {"SetDouble", [] { SaveManager::SetDouble("k", 1.0); }, false},
        {"HasKey", [] { SaveManager::HasKey("k"); }, false},
    };
    for (const Case& c : cases) {
        // Set anew for each case. After the first one the bridge already holds k itself, and the
        // legacy key must still be taken away.
        PlayerPrefs::SetInt("k", 3);
        c.call();
        EXPECT_EQ(!PlayerPrefs::HasKey("k"), c.migrates) << c.name;
        // Removes what the calls that do not migrate left behind.
        PlayerPrefs::DeleteKey("k");
    }
}

TEST_F(SaveManagerStoreTest, ManyMigrationsInOneFrameGiveOneWrite) {
    for (const char* key : {"a", "b", "c"}) PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::SetString("d", "text");
    // Each call migrates the old value and then sets the new one. The file must end up with 2 and
    // "new", not with what was migrated.
    for (const char* key : {"a", "b", "c"}) SaveManager::SetInt(key, 2);
    SaveManager::SetString("d", "new");
    // One queued save; the store is not open yet, so no autosave either.
    EXPECT_EQ(SaveManager::Instance()->RunningCoroutineCount(), 1u);

    Step();
    platform::SaveTags tags = FileTags();
    EXPECT_EQ(tags.Size(), 4u);
    EXPECT_EQ(tags.GetInt("a"), 2);
    EXPECT_EQ(tags.GetString("d"), "new");
}

TEST_F(SaveManagerStoreTest, KeySetBeforeTheFirstLookupKeepsItsNewValueOverTheFile) {
    platform::SaveTags older;
    older.Set("lastShop", 1);
    older.Set("other", 9);
    WriteFile(older);

    SaveManager::SetInt("lastShop", 2);
    // The write did not load the file. The lookup below does, and must not let the stored 1
    // replace the pending 2, while other still comes from the file as 9.
    EXPECT_FALSE(SaveManager::Instance()->IsDataLoaded());
    EXPECT_EQ(SaveManager::GetInt("lastShop", 0), 2);
    EXPECT_EQ(SaveManager::GetInt("other", 0), 9);
}

TEST_F(SaveManagerStoreTest, OpeningTheStoreRecordsTheDataFolder) {
    PlayerPrefs::SetString("savedDataPath", "/an/older/folder");
    SaveManager::SetInt("k", 1);
    EXPECT_EQ(PlayerPrefs::GetString("savedDataPath"), "/an/older/folder");
    // Even a lookup that finds nothing opens the store and so updates the path; the SetInt before
    // it did not.
    SaveManager::HasKey("other");
    EXPECT_EQ(PlayerPrefs::GetString("savedDataPath"), Vorn::Helper::FilePathHelper::DataFolder());
}

TEST_F(SaveManagerStoreTest, LookupsOfMissingKeysAliasesAndOtherKinds) {
    platform::SaveTags file;
    file.Set("upgrade0", 4);
    file.Set("money", 12.5);
    file.Set("name", std::string("Forge"));
    WriteFile(file);

    EXPECT_EQ(SaveManager::GetInt("missing", 11), 11);
    // The first name is tried before the second: here only the second exists, then only the first,
    // then neither, which gives the default.
    EXPECT_EQ(SaveManager::GetInt("weaponUpgrade0", "upgrade0", 0), 4);
    EXPECT_EQ(SaveManager::GetInt("upgrade0", "never", 0), 4);
    EXPECT_EQ(SaveManager::GetInt("neither", "never", 6), 6);
    EXPECT_DOUBLE_EQ(SaveManager::GetDouble("money", 0), 12.5);
    EXPECT_EQ(SaveManager::GetString("name", ""), "Forge");

    // A key read with another kind than it holds gives the default, with a warning.
    EXPECT_EQ(SaveManager::GetInt("name", 5), 5);
    EXPECT_EQ(engine::Log::CountContaining("name", engine::LogLevel::Warning), 1u);
}

TEST_F(SaveManagerStoreTest, HasKeyAsksThePreferencesThenTheFile) {
    platform::SaveTags file;
    file.Set("inFile", 1);
    WriteFile(file);
    PlayerPrefs::SetInt("legacy", 1);

    EXPECT_TRUE(SaveManager::HasKey("legacy"));
    EXPECT_TRUE(SaveManager::HasKey("inFile"));
    EXPECT_FALSE(SaveManager::HasKey("nowhere"));
    // A value set but not yet written counts as well.
    SaveManager::SetDouble("setNow", 1);
    EXPECT_TRUE(SaveManager::HasKey("setNow"));
}

TEST_F(SaveManagerStoreTest, SaveWithoutChangesDoesNotCreateTheFile) {
    // Reading a missing key returns the default without recording it, so neither Save nor the
    // autosave due within the six seconds has anything to write.
    SaveManager::GetInt("anything", 0);
    SaveManager::Save();
    AdvanceSeconds(6);
    EXPECT_FALSE(SaveFileExists());
}

TEST_F(SaveManagerStoreTest, SaveWritesOnlyTheChangedTagsAndKeepsTheOthers) {
    platform::SaveTags file;
    file.Set("kept", std::string("old"));
    file.Set("changed", 1);
    WriteFile(file);

    SaveManager::SetInt("changed", 2);
    SaveManager::SetDouble("added", 0.5);
    SaveManager::Save();
    // The pending changes are gone once handed over for writing, so the next save does not repeat
    // them.
    EXPECT_TRUE(SaveManager::Instance()->Changes().Empty());

    platform::SaveTags expected = file;
    expected.Set("changed", 2);
    expected.Set("added", 0.5);
    EXPECT_EQ(FileTags(), expected);
}

TEST_F(SaveManagerStoreTest, AutosaveWritesEveryFiveSecondsOnceTheStoreIsOpen) {
    // The lookup opens the store and starts the interval; without it no autosave would run. The
    // checks at 4.9 s and 5.1 s lie on either side of the first write.
    SaveManager::GetInt("opens the store", 0);
    SaveManager::SetInt("lastShop", 3);
    AdvanceSeconds(4.9);
    EXPECT_FALSE(SaveFileExists());
    AdvanceSeconds(0.2);
    EXPECT_EQ(FileTags().GetInt("lastShop"), 3);

    SaveManager::SetInt("lastShop", 4);
    // Reaches 10.1 s in all, just past the second autosave.
    AdvanceSeconds(5.0);
    EXPECT_EQ(FileTags().GetInt("lastShop"), 4);
}

TEST_F(SaveManagerStoreTest, PauseWritesTheChangesAndResumeDoesNot) {
    SaveManager::SetString("pending", "yes");
    GoToBackground();
    EXPECT_EQ(FileTags().GetString("pending"), "yes");

    // Set while in the background. Coming back writes nothing, so the file keeps the value from
    // the pause.
    SaveManager::SetString("pending", "later");
    ComeBack();
    EXPECT_EQ(FileTags().GetString("pending"), "yes");
}

TEST_F(SaveManagerStoreTest, LockedSavingWritesNothingAndKeepsTheChanges) {
    SaveManager* bridge = SaveManager::Instance();
    bridge->LockSaving(true);
    SaveManager::SetInt("k", 1);
    // Opens the store so that the autosave would be running. The explicit save, the autosave and
    // the pause are then each tried against the lock.
    SaveManager::GetInt("k", 0);
    SaveManager::Save();
    AdvanceSeconds(6);
    GoToBackground();
    EXPECT_FALSE(SaveFileExists());
    EXPECT_EQ(bridge->Changes().GetInt("k"), 1);
}

TEST_F(SaveManagerStoreTest, AFailedWriteKeepsTheChangesForTheNextSave) {
    // A folder where the file should be: the file system refuses the write.
    fs::create_directories(SaveFilePath());
    SaveManager::SetInt("k", 1);
    SaveManager::Save();
    // The failure is logged by the time the writer has drained, so the count has to wait for it.
    engine::SaveWriter::Drain();
    EXPECT_EQ(engine::Log::CountContaining("Saving failed: ", engine::LogLevel::Error), 1u);
    EXPECT_FALSE(SaveManager::Instance()->SaveChanges()) << "the failure is not reported as success";
    engine::SaveWriter::Drain();
    EXPECT_EQ(engine::Log::CountContaining("Saving failed: ", engine::LogLevel::Error), 1u)
        << "logged once until it works again";

    // The folder is empty, so a plain remove clears the way. The value was set only once, before
    // the failures, so finding it in the file shows that it was kept.
    fs::remove(SaveFilePath());
    SaveManager::Save();
    EXPECT_EQ(FileTags().GetInt("k"), 1);
}

TEST_F(SaveManagerStoreTest, DamagedOrForeignFileIsMovedAsideAndTheGameGoesOn) {
    // The last sample gives its length of 8 because it contains zero bytes, which would otherwise
    // end the string early.
    const std::string damaged[] = {std::string(), "not a save file", std::string("FSAV\x01\x00\x00\x00", 8)};
    for (const std::string& junk : damaged) {
        // Each sample gets its own runtime, as an open store would not load the file again.
        auto run = FreshRuntime();
        engine::DataFolders::SetPersistent(folder.Path());
        fs::create_directories(SaveFilePath().parent_path());
        std::ofstream(SaveFilePath(), std::ios::binary) << junk;
        AddScene("Game");
        LoadNow("Game");

        EXPECT_EQ(SaveManager::GetInt("lastShop", 2), 2);
        EXPECT_FALSE(SaveFileExists());
        EXPECT_TRUE(LogContains("moved it aside"));
        SaveManager::SetInt("lastShop", 5);
        SaveManager::Save();
        EXPECT_EQ(FileTags().GetInt("lastShop"), 5);
        // Clears the folder so that the next sample starts without the file just saved.
        fs::remove_all(SaveFilePath().parent_path());
    }
}

TEST_F(SaveManagerStoreTest, ForceSaveAsksTheWalletThenTheBoardThenWritesTheFile) {
    std::vector<std::string> calls;
    SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    hooks.saveCurrentCurrency = [&](bool force) {
        calls.push_back(force ? "wallet forced" : "wallet");
        // Set while the wallet is being asked. The 75 is in the file afterwards only if the write
        // comes after the hooks.
        SaveManager::SetDouble("totalMoneyEver", 75);
    };
    hooks.saveLevel = [&](bool force) { calls.push_back(force ? "board forced" : "board"); };

    SaveManager::Instance()->ForceSave();
    EXPECT_EQ(calls, (std::vector<std::string>{"wallet forced", "board forced"}));
    EXPECT_DOUBLE_EQ(FileTags().GetDouble("totalMoneyEver"), 75);
}

TEST_F(SaveManagerStoreTest, FirstLaunchIsRecordedOnceAsTheBoardsDateText) {
    SaveBridgeHooks::Current().saveDateTime = [](engine::DateTime) { return std::string("2024:1:1:12:0:0"); };
    SaveManager* bridge = SaveManager::Instance();
    bridge->RecordFirstLaunch();
    EXPECT_EQ(SaveManager::GetString("firstLaunch", ""), "2024:1:1:12:0:0");

    // A second recording would now store "later", so the unchanged text shows that an existing
    // date is kept.
    SaveBridgeHooks::Current().saveDateTime = [](engine::DateTime) { return std::string("later"); };
    bridge->RecordFirstLaunch();
    EXPECT_EQ(SaveManager::GetString("firstLaunch", ""), "2024:1:1:12:0:0");
}

TEST_F(SaveManagerStoreTest, MigrateFileCopiesOnceAndRefusesToOverwrite) {
    testing_support::TemporaryFolder other;
    SaveManager::SetInt("k", 1);
    SaveManager::Save();
    // The file must be on disk before it can be copied.
    engine::SaveWriter::Drain();

    EXPECT_TRUE(SaveManager::MigrateFile(folder.Path(), other.Path()));
    EXPECT_EQ(platform::TaggedSaveFile(other.Path() / "Dravo1/saveData.txt").Load().tags.GetInt("k"), 1);
    // The target now has a save file, so the copy is refused and logs the one error counted below.
    EXPECT_FALSE(SaveManager::MigrateFile(folder.Path(), other.Path()));
    EXPECT_EQ(ErrorCount(), 1u);
    // Source and target are the same folder, which also counts as nothing migrated.
    EXPECT_FALSE(SaveManager::MigrateFile(folder.Path(), folder.Path()));
}

}  // namespace
