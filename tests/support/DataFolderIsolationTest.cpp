// The fixtures keep every test's stores away from the player's own data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"
#include "support/framework/core/FrameworkTest.h"

namespace {

namespace fs = std::filesystem;

// The local runtime has had no SetPersistent() call, so this reads the engine's default folder and
// not the fixture's.
fs::path DefaultDataFolder() {
    engine::Runtime untouched;
    return engine::DataFolders::Persistent();
}

class DataFolderIsolationTest : public testing_support::FrameworkTest {};

TEST_F(DataFolderIsolationTest, EveryTestStoresInAnEmptyTemporaryFolderOfItsOwn) {
    const fs::path folder = engine::DataFolders::Persistent();
    EXPECT_NE(folder, DefaultDataFolder());
    // Compares the folders themselves, so a symbolic link or a trailing slash in the temporary
    // path does not matter.
    EXPECT_TRUE(fs::equivalent(folder.parent_path(), fs::temp_directory_path()));
    // Must stop the test here, since is_empty() throws on a missing folder.
    ASSERT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));

    engine::PlayerPrefs::SetString("key", "value");
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    // The file is looked for only once pending writes are drained.
    engine::SaveWriter::Drain();
    EXPECT_TRUE(fs::exists(folder / "prefs.sqlite"));
}

TEST_F(DataFolderIsolationTest, ARestartKeepsTheTestsFolder) {
    const fs::path folder = engine::DataFolders::Persistent();
    // Held in a variable so that the new runtime is still alive at the comparison below.
    std::unique_ptr<engine::Runtime> restarted = FreshRuntime();
    EXPECT_EQ(engine::DataFolders::Persistent(), folder);
}

}  // namespace
