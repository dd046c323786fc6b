/*
 * Checks file digests and the conversion between absolute paths and project paths that start with
 * Assets. Each test gets its own temporary folder, with the program folder set to its game
 * subfolder, so the data folder is game/assets inside it. Expected paths are built from that
 * location, which keeps the tests independent of where the temporary folder lies.
 */
#include "framework/helper/FileHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "framework/helper/FilePathHelper.h"
#include "support/TemporaryFolder.h"

namespace {

using Vorn::Helper::FileHelper;
using Vorn::Helper::FilePathHelper;

class FileHelperTest : public ::testing::Test {
protected:
    // Runtime and folder are already constructed here, since members are initialised before the
    // constructor body. The program folder must be set before a path helper is asked for the data
    // folder.
    FileHelperTest() {
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
        engine::DataFolders::SetProgram(folder.Path() / "game");
        dataFolder = (folder.Path() / "game" / "assets").string();
    }
    engine::Runtime runtime;
    testing_support::TemporaryFolder folder;
    std::string dataFolder;
};

TEST_F(FileHelperTest, Md5IsTheLowerCaseHexDigestOfTheFileBytes) {
    // The last content is given an explicit length of 3, because a string built from the literal
    // alone would end at its leading zero byte. It covers bytes that are not text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string("\0\xff\n", 3), "daabad9de4c13765beb6e0a4ea14f25f"},
    };
    for (const auto& [content, digest] : cases) {
        // The same path is rewritten for every case, so a digest remembered by path would fail.
        const auto path = folder.Path() / "file.bin";
        ASSERT_TRUE(engine::WriteFileAtomically(path, content));
        EXPECT_EQ(FileHelper::CalculateMD5(path), digest) << content;
    }
}

TEST_F(FileHelperTest, Md5OfAMissingFileIsAnErrorForTheCaller) {
    std::string error;
    EXPECT_EQ(FileHelper::CalculateMD5(folder.Path() / "missing.txt", &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    // The error argument is optional; without it the empty result alone reports the failure.
    EXPECT_EQ(FileHelper::CalculateMD5(folder.Path()), std::nullopt);  // a folder is not readable as a file
}

TEST_F(FileHelperTest, AbsolutePathsHangUnderTheDataFolderWithOrWithoutTheAssetsPrefix) {
    // The Assets prefix and a leading slash are both optional. For example, the first three
    // spellings of Resources/x.txt end in the same absolute path.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Assets/Resources/x.txt", "/Resources/x.txt"},
        {"/Resources/x.txt", "/Resources/x.txt"},
        {"Resources/x.txt", "/Resources/x.txt"},
        {"x.txt", "/x.txt"},
        {"Assets", "/"},
        {"", "/"},
    };
    for (const auto& [relative, tail] : cases)
        EXPECT_EQ(FilePathHelper::GetAbsolutePath(relative), dataFolder + tail) << relative;
}

TEST_F(FileHelperTest, ProjectRootIsTheFolderAroundTheDataFolder) {
    EXPECT_EQ(FilePathHelper::DataFolder(), dataFolder);
    // The project root carries a trailing slash, unlike the data folder.
    EXPECT_EQ(FilePathHelper::GetProjectRootFolder(), (folder.Path() / "game").string() + "/");
}

struct RelativeCase {
    std::string absolute;
    bool found;
    std::string relative;
};

TEST_F(FileHelperTest, RelativePathsAreFoundOnlyInsideTheDataFolder) {
    // The folder ending in -old shares the data folder's leading text but is a sibling, so a bare
    // prefix comparison would wrongly accept it. Backslashes are accepted and come back as forward
    // slashes.
    const std::vector<RelativeCase> cases = {
        {dataFolder + "/Resources/x.txt", true, "Assets/Resources/x.txt"},
        {dataFolder, true, "Assets"},
        {dataFolder + "\\Resources\\x.txt", true, "Assets/Resources/x.txt"},
        {dataFolder + "-old/x.txt", false, ""},
        {"/elsewhere/x.txt", false, ""},
        {"", false, ""},
    };
    for (const RelativeCase& c : cases) {
        // The stale value proves that a failed lookup clears the output instead of leaving it
        // untouched.
        std::string relative = "stale";
        EXPECT_EQ(FilePathHelper::TryGetRelativePathFromAbsolute(c.absolute, relative), c.found) << c.absolute;
        EXPECT_EQ(relative, c.relative) << c.absolute;
    }
}

TEST_F(FileHelperTest, RelativeAndAbsolutePathsRoundTrip) {
    std::string relative;
    // Asserted rather than expected, as the comparison below means nothing if the conversion
    // failed.
    ASSERT_TRUE(
        FilePathHelper::TryGetRelativePathFromAbsolute(FilePathHelper::GetAbsolutePath("Assets/a/b.txt"), relative));
    EXPECT_EQ(relative, "Assets/a/b.txt");
}

}  // namespace
