/*
 * Checks which data path PathHelper leaves in PlayerPrefs after LoadPath, and that Instance hands
 * out one shared object. The fixture points the engine's folders into a temporary folder and loads
 * a scene before any test body runs. The expected path is the assets folder below the program
 * folder.
 */
#include "game/core/PathHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::PlayerPrefs;

class PathHelperTest : public testing_support::EngineTest {
protected:
    PathHelperTest() {
        // Members are built before this body runs, so the temporary folder is already there to
        // take paths from.
        engine::DataFolders::SetPersistent(folder.Path() / "data");
        engine::DataFolders::SetProgram(folder.Path() / "game");
        dataFolder = (folder.Path() / "game" / "assets").string();
        AddScene("Main");
        LoadNow("Main");
    }
    testing_support::TemporaryFolder folder;
    std::string dataFolder;
};

struct StoredCase {
    const char* name;
    std::optional<std::string> stored;    // nullopt: the key is missing
    std::optional<std::string> expected;  // nullopt: the data folder
};

TEST_F(PathHelperTest, LoadPathStoresTheDataFolderUnlessTheKeyHoldsItOrIsEmpty) {
    const std::vector<StoredCase> cases = {
        {"missing", std::nullopt, std::nullopt},
        {"empty", "", ""},
        {"same folder", dataFolder, std::nullopt},
        {"other folder", "/old/install/assets", std::nullopt},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the path stored by one case would be the starting point of the next.
        PlayerPrefs::DeleteAll();
        // A disengaged optional skips the write, so LoadPath meets a missing key rather than a
        // blank value.
        if (c.stored) PlayerPrefs::SetString(PathHelper::SavedDataPathKey, *c.stored);
        PathHelper::Instance()->LoadPath();
        EXPECT_TRUE(PlayerPrefs::HasKey(PathHelper::SavedDataPathKey));
        EXPECT_EQ(PlayerPrefs::GetString(PathHelper::SavedDataPathKey), c.expected.value_or(dataFolder));
    }
}

TEST_F(PathHelperTest, TheSharedInstanceIsCreatedOnceUnderItsRegisteredName) {
    PathHelper* helper = PathHelper::Instance();
    EXPECT_EQ(PathHelper::Instance(), helper);
    EXPECT_EQ(helper->Name(), "(singleton) PathHelper");
}

}  // namespace
