/*
 * Checks what the preference store keeps, drops and reports across restarts, each test in a
 * temporary folder of its own. A restart is played by destroying one session and building another
 * on the same folder, so a value read afterwards has come from the file. The first group covers
 * values, types and deletes, both pending and saved. The second writes broken content straight
 * into the store file, through raw bytes or a separate SQLite connection, and expects the store to
 * log the problem and go on working. Saving is explicit throughout: a restart waits for the writer
 * but does not save pending changes.
 */
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "support/TemporaryFolder.h"
#include "support/engine/storage/StoreSession.h"

namespace {

using engine::Log;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

using Session = testing_support::StoreSession;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The app ends once what it saved is written, as a quit waits for it.
    void Restart() {
        // Some tests close the session themselves to get at the file, and then there is nothing to
        // wait for.
        if (session) engine::SaveWriter::Drain();
        // The old session must be gone before the new one is built. The assignment alone would
        // construct the new one first, and two would exist on the same folder for a moment.
        session.reset();
        session = std::make_unique<Session>(folder.Path());
    }
    fs::path StoreFile() const { return folder.Path() / "prefs.sqlite"; }

    // Declared before the session, whose initializer needs the path. It is also destroyed after
    // it, so the folder outlives the open store.
    testing_support::TemporaryFolder folder;
    std::unique_ptr<Session> session = std::make_unique<Session>(folder.Path());
};

// ---- Values and restarts ----------------------------------------------------------------

TEST_F(PlayerPrefsTest, SavedValuesSurviveARestartExactly) {
    // The explicit length keeps the bytes after the NUL; without it the string would be just "a".
    const std::string withNul("a\0b", 3);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("nul", withNul);
    PlayerPrefs::SetString("unicode", "\xc3\xa9t\xc3\xa9");
    PlayerPrefs::SetInt("min", std::numeric_limits<std::int32_t>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<std::int32_t>::max());
    // The smallest denormal turns into zero and a third changes its last bits if a float is
    // rounded or flushed on the way to the file and back.
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();

    EXPECT_TRUE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The non-empty default tells a stored empty string from a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);
    // NaN is unequal to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
}

TEST_F(PlayerPrefsTest, ARestartLosesOnlyWhatWasNotSaved) {
    PlayerPrefs::SetInt("saved", 1);
    PlayerPrefs::SetInt("deletedAfterSave", 2);
    ASSERT_TRUE(PlayerPrefs::Save());
    // From here on nothing is saved: an overwrite, a new key and a delete are all pending, and the
    // restart has to forget all three.
    PlayerPrefs::SetInt("saved", 10);
    PlayerPrefs::SetInt("unsaved", 3);
    PlayerPrefs::DeleteKey("deletedAfterSave");
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("deletedAfterSave"), 2);
}

TEST_F(PlayerPrefsTest, ReadsSeeEveryChangeSinceTheLastSave) {
    PlayerPrefs::SetString("kept", "old");
    PlayerPrefs::SetString("dropped", "x");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetString("kept", "new");
    PlayerPrefs::DeleteKey("dropped");
    EXPECT_EQ(PlayerPrefs::GetString("kept"), "new");
    EXPECT_FALSE(PlayerPrefs::HasKey("dropped"));

    // Hides saved and pending values at once, without a save. A set after it must show again, and
    // a delete must then remove a key that exists only as a pending change.
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
    PlayerPrefs::SetInt("afterDeleteAll", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("afterDeleteAll"), 4);
    PlayerPrefs::DeleteKey("afterDeleteAll");
    EXPECT_FALSE(PlayerPrefs::HasKey("afterDeleteAll"));
}

// Covers a key that is only in the file (a), one that is only pending (c), one saved and then set
// again (b) and one that is new (d). Only the last two may reach the file.
TEST_F(PlayerPrefsTest, DeleteAllThenSetThenSaveKeepsOnlyTheNewKeys) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("c", 3);  // pending, and dropped by the delete-all
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("b", 20);
    PlayerPrefs::SetString("d", "four");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();

    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 20);
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetString("d"), "four");
}

// Nothing is converted, not even the text "12" to the number 12. The defaults differ from every
// stored value, so a conversion would show.
TEST_F(PlayerPrefsTest, AReadOfAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetString("text", "12");
    PlayerPrefs::SetInt("int", 12);
    PlayerPrefs::SetFloat("float", 12.0f);

    EXPECT_EQ(PlayerPrefs::GetInt("text", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
}

TEST_F(PlayerPrefsTest, ASetChangesTheTypeOfTheKeyAlsoInTheFile) {
    PlayerPrefs::SetInt("muted", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("muted", "yes");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();

    // The saved integer was 1, so a 0 here shows that the old row did not survive beside the new
    // text.
    EXPECT_EQ(PlayerPrefs::GetInt("muted", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("muted"), "yes");
}

// ---- Damaged and unusable stores --------------------------------------------------------

void WriteRaw(const fs::path& file, const std::string& bytes) { ASSERT_TRUE(engine::WriteFileAtomically(file, bytes)); }

// Makes a sound SQLite file whose prefs table has a single column, so only the shape of the table
// can give it away.
void WriteOtherDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    void (*damage)(const fs::path& file);
};

// The base fixture is a plain Test, so the parameter interface is mixed in here and the damage
// cases can use the same folder and Restart.
class PlayerPrefsDamageTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(PlayerPrefsDamageTest, IsMovedAsideAndAFreshStoreWorks) {
    GetParam().damage(StoreFile());
    // Read before the restart, as the store file is replaced by then; the copy set aside must hold
    // exactly these bytes.
    const auto damagedBytes = engine::ReadFileBytes(StoreFile());
    Restart();

    PlayerPrefs::SetInt("afterDamage", 5);
    EXPECT_TRUE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(Log::AnyContaining("is damaged"));
    EXPECT_TRUE(PlayerPrefs::Save());
    // += appends to the file name itself, giving prefs.sqlite.damaged-1, where / would name
    // something inside a folder.
    EXPECT_EQ(engine::ReadFileBytes(fs::path(StoreFile()) += ".damaged-1"), damagedBytes);
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("afterDamage"), 5);
    EXPECT_FALSE(Log::AnyContaining("is damaged"));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, PlayerPrefsDamageTest,
    ::testing::Values(DamageCase{"GarbageBytes", [](const fs::path& f) { WriteRaw(f, std::string(4096, '\x5a')); }},
                      DamageCase{"HeaderThenGarbage",
                                 [](const fs::path& f) {
                                     // The length of 16 takes in the NUL that ends the SQLite
                                     // header text. The file starts like a real database and only
                                     // what follows the header is wrong.
                                     WriteRaw(f, std::string("SQLite format 3\0", 16) + std::string(8000, '\x01'));
                                 }},
                      DamageCase{"AnotherTableShape", WriteOtherDatabase}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, RowsThatDoNotMatchTheirKindAreSkippedAndTheRestLoads) {
    PlayerPrefs::SetInt("good", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Closes the store before another connection changes its file.
    session.reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &db), SQLITE_OK);
    // The columns are key, kind and value, and each row breaks the match of the last two. The
    // tooBig value is 2 to the power 32, one bit too wide for an int: cut to 32 bits it would load
    // as 0 instead of being refused.
    sqlite3_exec(db,
                 "INSERT INTO prefs VALUES('intAsText', 1, 'x'), ('tooBig', 1, 4294967296),"
                 " ('floatAsText', 2, 'y'), ('textAsInt', 0, 3), ('unknownKind', 9, 1)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Restart();

    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    for (const char* key : {"intAsText", "tooBig", "floatAsText", "textAsInt", "unknownKind"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(Log::AnyContaining("ignored 5 unreadable rows"));
}

TEST_F(PlayerPrefsTest, WithoutAUsableDataFolderTheStoreWorksInMemory) {
    // A plain file stands where a parent folder is needed, so the data folder below it cannot be
    // created.
    WriteRaw(folder.Path() / "plain-file", "not a folder");
    session.reset();
    session = std::make_unique<Session>(folder.Path() / "plain-file" / "data");

    PlayerPrefs::SetString("name", "value");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "value");
    EXPECT_FALSE(PlayerPrefs::IsPersistent());
    EXPECT_TRUE(Log::AnyContaining("kept in memory only"));
    // The save reports failure because nothing reaches a disk, yet the value has to stay readable
    // afterwards.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetString("name"), "value");
}

}  // namespace
