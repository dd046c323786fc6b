/*
 * Writes, reads and damages save files inside a temporary folder, then checks the reported status,
 * the tags and the bytes left on disk. Tags are queued with Write, reach the file with Commit and
 * come back through Load, so most tests commit first and then read. The tests keep a missing file,
 * a damaged one and a failed access apart, because a damaged file may be moved aside while a
 * folder standing in its place must stay. A shared fixture supplies the folder and sets up the log
 * in which some tests count warnings.
 */
#include "platform/savefile/TaggedSaveFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"
#include "platform/savefile/SaveFileFormat.h"
#include "support/TemporaryFolder.h"
#include "support/platform/savefile/SaveFileTestSupport.h"

namespace {

namespace fs = std::filesystem;
using platform::SaveFileStatus;
using platform::SaveTags;
using platform::TaggedSaveFile;

// GoogleTest builds a new fixture object for each test, so the runtime and the folder below are
// constructed anew every time.
class TaggedSaveFileTest : public ::testing::Test {
protected:
    TaggedSaveFileTest() {
        engine::Log::SetCapture(true);
        // The sink drops each line it gets, so warnings provoked on purpose go no further from
        // here; the tests look for them with CountContaining.
        engine::Log::SetSink([](const engine::LogLine&) {});
    }

    fs::path PathOf(const char* relative) const { return folder.Path() / relative; }

    // An unreadable file gives empty bytes, so a comparison with a non-empty earlier copy fails as
    // a normal expectation.
    static engine::Bytes BytesOf(const fs::path& path) { return engine::ReadFileBytes(path).value_or(engine::Bytes{}); }

    // Goes around TaggedSaveFile, so the content need not be a valid save. The folders come first
    // because an ofstream does not create them, and the temporary stream closes at the end of its
    // statement, before the test goes on.
    static void WriteJunk(const fs::path& path, const std::string& junk) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << junk;
    }

    // A failed commit is recorded with EXPECT because the ASSERT macros need a function that
    // returns void. The caller gets the file object back after its commit.
    TaggedSaveFile Committed(const fs::path& path, const SaveTags& tags) {
        TaggedSaveFile file(path);
        for (const auto& [tag, value] : tags.Entries()) file.Write(tag, value);
        platform::SaveFileResult result = file.Commit();
        EXPECT_TRUE(result.Ok()) << result.error;
        return file;
    }

    // Members are destroyed in reverse order, so the folder goes while the runtime still exists.
    engine::Runtime runtime;
    testing_support::TemporaryFolder folder;
};

TEST_F(TaggedSaveFileTest, CommitCreatesFileAndFoldersAndLoadsBackEveryKind) {
    const fs::path path = PathOf("Dravo1/deeper/saveData.txt");
    Committed(path, testing_support::EveryKind());
    // A second object on the same path has to get the tags from disk, not from anything the
    // committing object still holds.
    TaggedSaveFile file(path);
    EXPECT_TRUE(file.Exists());
    platform::SaveFileLoad load = file.Load();
    ASSERT_TRUE(load.Ok()) << load.error;
    EXPECT_TRUE(testing_support::SameTags(load.tags, testing_support::EveryKind()));
}

TEST_F(TaggedSaveFileTest, CommitReplacesSameNamedTagsAndKeepsTheOthers) {
    const fs::path path = PathOf("Dravo1/saveData.txt");
    SaveTags first;
    first.Set("lastShop", 2);
    first.Set("totalMoneyEver", 10.0);
    first.Set("firstLaunch", std::string("2024:1:2:3:4:5"));
    Committed(path, first);

    // This object never saw the first three tags, so firstLaunch can only survive if Commit merges
    // the queue into what the file already holds.
    TaggedSaveFile file(path);
    file.Write("lastShop", 5);
    file.Write("totalMoneyEver", std::string("kind changes too"));
    file.Write("lastShop", 6);  // the later write of a batch wins
    file.Write("newKey", 1.5);
    ASSERT_TRUE(file.Commit().Ok());
    EXPECT_TRUE(file.Queued().Empty());

    // Starts from the first commit: lastShop goes from 2 to 6, totalMoneyEver turns from a number
    // into text, newKey is added and firstLaunch stays.
    SaveTags expected = first;
    expected.Set("lastShop", 6);
    expected.Set("totalMoneyEver", std::string("kind changes too"));
    expected.Set("newKey", 1.5);
    EXPECT_EQ(file.Load().tags, expected);

    ASSERT_TRUE(file.Commit().Ok());  // nothing queued: the file keeps its tags
    EXPECT_EQ(file.Load().tags, expected);
}

TEST_F(TaggedSaveFileTest, MissingFileIsReportedAsMissing) {
    TaggedSaveFile file(PathOf("Dravo1/saveData.txt"));
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.Load().status, SaveFileStatus::Missing);
    EXPECT_EQ(file.ReadRawBytes().status, SaveFileStatus::Missing);
    EXPECT_FALSE(file.HasTag("anything"));
}

TEST_F(TaggedSaveFileTest, HasTagAndTypedReadOfALoadedFile) {
    SaveTags tags;
    tags.Set("totalMoneyEver", 120.0);
    TaggedSaveFile file = Committed(PathOf("Dravo1/Backup/backup1Data.txt"), tags);
    EXPECT_TRUE(file.HasTag("totalMoneyEver"));
    // The stored name begins with this one, so the lookup must match whole names.
    EXPECT_FALSE(file.HasTag("totalMoney"));
    EXPECT_EQ(file.Load().tags.GetDouble("totalMoneyEver"), 120.0);
    EXPECT_EQ(file.ReadDouble("totalMoneyEver"), 120.0);
    // The fallback is returned both for a tag the file lacks (-1.0) and, below, for a file that
    // does not exist (5.0).
    EXPECT_EQ(file.ReadDouble("totalMoney", -1.0), -1.0);
    EXPECT_EQ(TaggedSaveFile(PathOf("missing/saveData.txt")).ReadDouble("totalMoneyEver", 5.0), 5.0);
}

TEST_F(TaggedSaveFileTest, RawBytesCopyAFileThatLoadsElsewhere) {
    TaggedSaveFile original = Committed(PathOf("Dravo1/saveData.txt"), testing_support::EveryKind());
    platform::SaveFileRaw raw = original.ReadRawBytes();
    ASSERT_TRUE(raw.Ok()) << raw.error;
    EXPECT_EQ(raw.bytes, BytesOf(original.Path()));

    // The bytes carry no tie to their path: they load from another folder under another name, and
    // WriteRawBytes creates the folders it needs.
    TaggedSaveFile copy(PathOf("elsewhere/Dravo1/Backup/backupPrefsData.txt"));
    ASSERT_TRUE(copy.WriteRawBytes(raw.bytes).Ok());
    EXPECT_TRUE(testing_support::SameTags(copy.Load().tags, testing_support::EveryKind()));
}

TEST_F(TaggedSaveFileTest, WritingDamagedRawBytesIsRefusedAndKeepsTheFile) {
    TaggedSaveFile file = Committed(PathOf("Dravo1/saveData.txt"), testing_support::EveryKind());
    const engine::Bytes before = BytesOf(file.Path());
    engine::Bytes damaged = before;
    // Flips a single bit and keeps the length, so a check of the size alone would not notice the
    // damage.
    damaged[damaged.size() / 2] ^= 0x40;
    for (const engine::Bytes& bad : {damaged, engine::Bytes{}, engine::Bytes{0x0A, 0x0B}}) {
        platform::SaveFileResult result = file.WriteRawBytes(bad);
        EXPECT_EQ(result.status, SaveFileStatus::Damaged);
        EXPECT_FALSE(result.error.empty());
        // Compared after each refusal, so a bad write that replaced or emptied the file shows up
        // at once.
        EXPECT_EQ(BytesOf(file.Path()), before);
    }
}

TEST_F(TaggedSaveFileTest, DamagedFileIsReportedAndCanBeMovedAside) {
    const fs::path path = PathOf("Dravo1/saveData.txt");
    WriteJunk(path, "lastShop=3");
    TaggedSaveFile file(path);

    platform::SaveFileLoad load = file.Load();
    EXPECT_EQ(load.status, SaveFileStatus::Damaged);
    EXPECT_NE(load.error.find(path.string()), std::string::npos) << load.error;
    EXPECT_TRUE(file.Exists());  // plain Load leaves it alone

    platform::SaveFileLoad moved = file.LoadOrMoveAside();
    EXPECT_EQ(moved.status, SaveFileStatus::Damaged);
    EXPECT_TRUE(moved.tags.Empty());
    EXPECT_FALSE(file.Exists());
    // The += operator appends to the file name without a separator, giving saveData.txt.damaged-1
    // in the same folder.
    fs::path aside = path;
    aside += ".damaged-1";
    EXPECT_EQ(engine::ReadFileText(aside).value_or(""), "lastShop=3");
    // One warning for both calls: the plain Load before it must not log this text.
    EXPECT_EQ(engine::Log::CountContaining("moved it aside", engine::LogLevel::Warning), 1u);
}

TEST_F(TaggedSaveFileTest, CommitOverADamagedFileMovesItAsideAndStartsAfresh) {
    const fs::path path = PathOf("Dravo1/saveData.txt");
    engine::Bytes truncated = platform::SaveFileFormat::Encode(testing_support::EveryKind()).value();
    // Only the last byte is missing, so even a nearly complete file has to count as damaged.
    truncated.pop_back();
    ASSERT_TRUE(engine::WriteFileAtomically(path, truncated));
    TaggedSaveFile file(path);
    file.Write("lastShop", 4);
    ASSERT_TRUE(file.Commit().Ok());
    // Nothing is salvaged from the truncated file: only the queued tag is expected.
    SaveTags expected;
    expected.Set("lastShop", 4);
    EXPECT_EQ(file.Load().tags, expected);
    EXPECT_EQ(engine::Log::CountContaining("moved it aside", engine::LogLevel::Warning), 1u);
}

TEST_F(TaggedSaveFileTest, FailedCommitKeepsTheQueueForTheNextTry) {
    // A regular file takes the place of the parent folder, so the folder cannot be created and the
    // commit has to fail.
    WriteJunk(PathOf("blocker"), "a file where a folder should be");
    TaggedSaveFile file(PathOf("blocker/saveData.txt"));
    file.Write("lastShop", 4);
    platform::SaveFileResult result = file.Commit();
    EXPECT_EQ(result.status, SaveFileStatus::Failed);
    EXPECT_FALSE(result.error.empty());
    // The tag is still queued, so a caller can call Commit again without repeating its writes.
    EXPECT_EQ(file.Queued().GetInt("lastShop"), 4);
}

TEST_F(TaggedSaveFileTest, OversizedFileIsRejectedWithoutReadingIt) {
    const fs::path path = PathOf("Dravo1/saveData.txt");
    WriteJunk(path, "");
    fs::resize_file(path, platform::SaveFileFormat::MaxFileSize + 1);  // sparse: costs no disk
    TaggedSaveFile file(path);
    EXPECT_EQ(file.Load().status, SaveFileStatus::Damaged);
    // The size limit holds for raw reads as well as for Load.
    EXPECT_EQ(file.ReadRawBytes().status, SaveFileStatus::Damaged);
}

TEST_F(TaggedSaveFileTest, FolderInPlaceOfTheFileIsAFailureNotDamage) {
    fs::create_directories(PathOf("Dravo1/saveData.txt"));
    TaggedSaveFile file(PathOf("Dravo1/saveData.txt"));
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.Load().status, SaveFileStatus::Failed);
    // Only damage leads to a move; a failure leaves whatever stands at the path where it is.
    EXPECT_EQ(file.LoadOrMoveAside().status, SaveFileStatus::Failed);
    EXPECT_TRUE(fs::is_directory(file.Path()));
}

TEST_F(TaggedSaveFileTest, InDataFolderResolvesAgainstThePersistentFolder) {
    // Must come before InDataFolder, which builds the path from this setting.
    engine::DataFolders::SetPersistent(folder.Path());
    EXPECT_EQ(TaggedSaveFile::InDataFolder("Dravo1/saveData.txt").Path(), folder.Path() / "Dravo1/saveData.txt");
}

}  // namespace
