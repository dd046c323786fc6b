/*
 * Checks how a device id is made, stored and found again in real folders, and that the other
 * device facts have defaults and can be set. IdOfOneRun() makes and ends a runtime, so one run
 * passes its id to the next through the disk. The id file lives in a folder beside the data folder
 * and so outlasts a wipe of the data. Content that is not a well-formed id is replaced by a new id
 * and logged.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"

namespace {

namespace fs = std::filesystem;

class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an interrupted run with the same process id may have left, so that a test
        // never starts with a stored id.
        TearDown();
        fs::create_directories(folder);
        fs::create_directories(deviceFolder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        fs::remove_all(deviceFolder);
    }

    // One run of the app over the shared data folder.
    std::string IdOfOneRun() {
        engine::Runtime runtime;
        engine::Log::SetCapture(true);
        // The folder is set before the id is asked for, because the place of the id file follows
        // from it.
        engine::DataFolders::SetPersistent(folder);
        std::string id = engine::Device::UniqueIdentifier();
        // Noted before the runtime ends on return. The flag is overwritten on each call, so it
        // speaks of the latest run alone.
        regenerationLogged = engine::Log::AnyContaining("making a new device id");
        return id;
    }

    // The process id keeps test processes running side by side out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / ("forge-device-" + std::to_string(::getpid()));
    // Appends to the name instead of adding a path part: forge-device-7 gives
    // forge-device-7-backend next to it. It is built from folder, so it must be declared after it.
    const fs::path deviceFolder = fs::path(folder) += "-backend";
    bool regenerationLogged = false;
};

// Exactly 32 lower-case hex digits; capitals do not count.
bool LooksLikeDeviceId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(DeviceIdTest, StableAcrossRunsOverTheSameFolder) {
    const std::string first = IdOfOneRun();
    EXPECT_TRUE(LooksLikeDeviceId(first)) << first;
    EXPECT_FALSE(regenerationLogged);
    EXPECT_EQ(engine::ReadFileText(deviceFolder / "device-id"), first);
    EXPECT_EQ(IdOfOneRun(), first);
}

// A reinstall wipes the data folder; the device keeps its id.
TEST_F(DeviceIdTest, WipingTheDataFolderKeepsTheIdAndAnotherDeviceHasAnother) {
    const std::string first = IdOfOneRun();
    fs::remove_all(folder);
    EXPECT_EQ(IdOfOneRun(), first);
    // With the stored file gone as well, the next run has nothing to find and makes a new id, as
    // another device would.
    fs::remove_all(deviceFolder);
    EXPECT_NE(IdOfOneRun(), first);
}

TEST_F(DeviceIdTest, AnIdKeptInTheDataFolderByEarlierBuildsMovesBesideIt) {
    const std::string stored = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "device-id", stored));
    EXPECT_EQ(IdOfOneRun(), stored);
    // The id is moved, not copied: the old file is gone and the new place holds the same text.
    EXPECT_FALSE(fs::exists(folder / "device-id"));
    EXPECT_EQ(engine::ReadFileText(deviceFolder / "device-id"), stored);
}

TEST_F(DeviceIdTest, StoredIdWithATrailingLineBreakIsKept) {
    const std::string stored = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(engine::WriteFileAtomically(deviceFolder / "device-id", stored + "\n"));
    // The line break is left out of the id returned, and the file does not count as damaged.
    EXPECT_EQ(IdOfOneRun(), stored);
    EXPECT_FALSE(regenerationLogged);
}

TEST_F(DeviceIdTest, DamagedFileIsReplacedWithALogLine) {
    // Two of these are near misses: the right length in capitals, and 31 digits instead of 32. The
    // last one holds a zero byte, so its length of 5 is given; otherwise the string would end at
    // that byte.
    for (const std::string& garbage :
         {std::string(""), std::string("not an id"), std::string("0123456789ABCDEF0123456789ABCDEF"),
          std::string("0123456789abcdef0123456789abcde"), std::string("\x01\xff\x00zz", 5)}) {
        SCOPED_TRACE(garbage);
        ASSERT_TRUE(engine::WriteFileAtomically(deviceFolder / "device-id", garbage));
        const std::string id = IdOfOneRun();
        EXPECT_TRUE(LooksLikeDeviceId(id)) << id;
        EXPECT_TRUE(regenerationLogged);
        // The second run finds the replacement on disk, so the id is the same and nothing is
        // logged.
        EXPECT_EQ(IdOfOneRun(), id);
        EXPECT_FALSE(regenerationLogged);
    }
}

TEST_F(DeviceIdTest, UnreadableFileIsReplacedWithALogLine) {
    // The folder also blocks writing the new id, so an id is still returned but both failures are
    // logged.
    fs::create_directories(deviceFolder / "device-id");  // a folder cannot be read as the id file
    engine::Runtime runtime;
    engine::Log::SetCapture(true);
    engine::DataFolders::SetPersistent(folder);
    EXPECT_TRUE(LooksLikeDeviceId(engine::Device::UniqueIdentifier()));
    EXPECT_TRUE(engine::Log::AnyContaining("making a new device id"));
    EXPECT_TRUE(engine::Log::AnyContaining("Could not store the device id"));
}

TEST(DeviceTest, FactsHavePhoneLikeDefaultsAndCanBeSet) {
    engine::Runtime runtime;
    EXPECT_EQ(engine::Device::Model(), "Desktop");
    EXPECT_FALSE(engine::Device::OperatingSystem().empty());
    EXPECT_EQ(engine::Device::ApiLevel(), 33);
    EXPECT_EQ(engine::Device::Type(), engine::DeviceType::Handheld);
    EXPECT_EQ(engine::Device::Clipboard(), "");

    engine::Device::SetModel("Pixel 7");
    engine::Device::SetOperatingSystem("Android OS 13 / API-33");
    engine::Device::SetApiLevel(26);
    engine::Device::SetType(engine::DeviceType::Desktop);
    engine::Device::SetClipboard("A1B2C3D4");
    EXPECT_EQ(engine::Device::Model(), "Pixel 7");
    EXPECT_EQ(engine::Device::OperatingSystem(), "Android OS 13 / API-33");
    EXPECT_EQ(engine::Device::ApiLevel(), 26);
    EXPECT_EQ(engine::Device::Type(), engine::DeviceType::Desktop);
    EXPECT_EQ(engine::Device::Clipboard(), "A1B2C3D4");

    // The first runtime is still alive, but the newer one is now current, so the clipboard text
    // set above is not seen.
    engine::Runtime restarted;
    EXPECT_EQ(engine::Device::Clipboard(), "");
}

}  // namespace
