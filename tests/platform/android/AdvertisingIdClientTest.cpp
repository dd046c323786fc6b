#include "platform/android/AdvertisingIdClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "platform/android/Activity.h"
#include "support/TemporaryFolder.h"

namespace {

using platform::android::Activity;
using platform::android::AdvertisingIdClient;

std::string ReadId() {
    const Activity activity(nullptr, nullptr);
    return AdvertisingIdClient::GetAdvertisingIdInfo(activity).GetId();
}

class AdvertisingIdClientTest : public ::testing::Test {
protected:
    AdvertisingIdClientTest() { UseFolder(); }

    void UseFolder() const {
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
        engine::DataFolders::SetPersistent(folder.Path());
        std::filesystem::create_directories(engine::DataFolders::Device());
    }
    // Beside the device id, in the folder a reinstall keeps.
    static std::filesystem::path IdFile() { return engine::DataFolders::Device() / AdvertisingIdClient::FileName; }

    testing_support::TemporaryFolder folder;
    engine::Runtime runtime;
};

TEST_F(AdvertisingIdClientTest, TheIdIsMadeOnceAndKeptAcrossRuns) {
    const std::string id = ReadId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(ReadId(), id);
    EXPECT_EQ(engine::ReadFileText(IdFile()), id);
    {
        engine::Runtime nextRun;
        UseFolder();
        EXPECT_EQ(ReadId(), id);
    }
    testing_support::TemporaryFolder otherDevice;
    engine::Runtime otherRun;
    engine::DataFolders::SetPersistent(otherDevice.Path());
    EXPECT_NE(ReadId(), id);
}

TEST_F(AdvertisingIdClientTest, AFileWithoutAValidIdIsReplacedByANewId) {
    const char* const stored[] = {"", "not an id", "0123456789abcdef0123456789abcdef",
                                  "01234567-89AB-4DEF-8123-456789ABCDEF"};
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        engine::Runtime run;
        UseFolder();
        ASSERT_TRUE(engine::WriteFileAtomically(IdFile(), text));
        const std::string id = ReadId();
        EXPECT_NE(id, text);
        EXPECT_EQ(id.size(), 36u);
        EXPECT_EQ(engine::ReadFileText(IdFile()), id);
        EXPECT_TRUE(engine::Log::AnyContaining("holds no valid id; making a new one"));
    }
}

TEST_F(AdvertisingIdClientTest, AnIdThatCanBeNeitherReadNorKeptIsAnError) {
    std::filesystem::create_directories(IdFile());
    EXPECT_THROW(ReadId(), std::runtime_error);

    std::filesystem::remove(IdFile());
    const std::filesystem::path deviceFolder = engine::DataFolders::Device();
    std::filesystem::permissions(deviceFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // A folder that refuses writes (not to the superuser).
    if (!engine::WriteFileAtomically(deviceFolder / "probe", "x")) {
        EXPECT_THROW(ReadId(), std::runtime_error);
    }
    std::filesystem::permissions(deviceFolder, std::filesystem::perms::owner_all);
}

}  // namespace
