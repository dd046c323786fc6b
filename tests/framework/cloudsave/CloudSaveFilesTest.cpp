/*
 * Checks the copies that cloud saving leaves in the persistent data folder: numbered files for
 * each kind, old ones removed as new ones arrive, and no path when writing fails.
 */
#include "framework/cloudsave/CloudSaveFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "support/EngineTest.h"

namespace {

using Vorn::CloudSave::CloudSaveFiles;

class CloudSaveFilesTest : public testing_support::EngineTest {
protected:
    static std::set<std::string> FilesInDataFolder() {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(engine::DataFolders::Persistent()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(CloudSaveFilesTest, KeepsTheNewestThreeOfEachKindAndCountsOnFromTheHighest) {
    const std::filesystem::path folder = engine::DataFolders::Persistent();
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "cloud-replaced-7.json", "older"));
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "cloud-replaced-x.json", "not ours"));
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "cloud-unreadable-2.json", "other kind"));
    // The highest number present is 7, so the four calls write 8, 9, 10 and 11, and only the last
    // three stay. Ordering the names as text would put 10 and 11 before 9 and keep the wrong
    // files.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(CloudSaveFiles::KeepReplacedLocalState("state " + std::to_string(i)));

    EXPECT_EQ(FilesInDataFolder(),
              (std::set<std::string>{"cloud-replaced-9.json", "cloud-replaced-10.json", "cloud-replaced-11.json",
                                     "cloud-replaced-x.json", "cloud-unreadable-2.json"}));
    EXPECT_EQ(engine::ReadFileText(folder / "cloud-replaced-11.json"), "state 3");
    // The other kind has its own count: 2 is its highest, so the next is 3, whatever the replaced
    // files have reached.
    EXPECT_EQ(CloudSaveFiles::KeepUnreadableRecord("{broken"), folder / "cloud-unreadable-3.json");
}

TEST_F(CloudSaveFilesTest, FolderThatCannotBeWrittenGivesNoPathAndAnError) {
    const std::filesystem::path blocked = engine::DataFolders::Persistent() / "blocked";
    // A regular file at the folder's path makes a write below it fail.
    ASSERT_TRUE(engine::WriteFileAtomically(blocked, "a file where the folder should be"));
    engine::DataFolders::SetPersistent(blocked);
    EXPECT_EQ(CloudSaveFiles::KeepReplacedLocalState("state"), std::nullopt);
    EXPECT_GE(ErrorCount(), 1u);
}

}  // namespace
