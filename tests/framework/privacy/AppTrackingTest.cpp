#include "framework/privacy/AppTracking.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/android/AdvertisingIdClient.h"
#include "platform/android/AndroidPlayer.h"
#include "support/framework/privacy/PrivacyTest.h"

namespace {

using platform::android::AndroidPlayer;
using Vorn::Privacy::Tracking::AppTracking;

class AppTrackingTest : public testing_support::PrivacyTest {
protected:
    static std::filesystem::path IdFile() {
        return engine::DataFolders::Device() / platform::android::AdvertisingIdClient::FileName;
    }
    static bool AnyLineHolds(const std::string& text) {
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.message.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(AppTrackingTest, TheAdvertisingIdIsNotReadBeforeAcceptThenMadeOnceAndKept) {
    LoadNow("Game");
    std::string id = "stale";
    EXPECT_FALSE(AppTracking::TryGetAdvertisingId(id));
    EXPECT_EQ(id, "");
    EXPECT_FALSE(std::filesystem::exists(IdFile()));

    PressAccept();
    ASSERT_TRUE(AppTracking::TryGetAdvertisingId(id));
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(engine::ReadFileText(IdFile()), id);
    const std::string first = id;

    auto secondRun = Restart();
    LoadNow("Game");
    ASSERT_TRUE(AppTracking::TryGetAdvertisingId(id));
    EXPECT_EQ(id, first);
    EXPECT_FALSE(AnyLineHolds(first));
}

TEST_F(AppTrackingTest, NoAdvertisingIdInTheEditor) {
    engine::Platform::SetCurrent(engine::RuntimePlatform::LinuxEditor);
    LoadNow("Game");
    PressAccept();
    std::string id;
    EXPECT_FALSE(AppTracking::TryGetAdvertisingId(id));
    EXPECT_FALSE(std::filesystem::exists(IdFile()));
}

TEST_F(AppTrackingTest, AnAdvertisingIdThatCannotBeReadIsLoggedAndEmpty) {
    struct Case {
        const char* label;
        std::function<void()> breakTheRead;
        const char* error;
    };
    const Case cases[] = {
        {"no activity", [] { AndroidPlayer::SetActivityAvailable(false); }, "the player has no current activity"},
        {"unreadable id file",
         [] {
             AndroidPlayer::SetActivityAvailable(true);
             std::filesystem::create_directories(IdFile());
         },
         "could not read "},
    };
    LoadNow("Game");
    PressAccept();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.breakTheRead();
        std::string id = "stale";
        EXPECT_FALSE(AppTracking::TryGetAdvertisingId(id));
        EXPECT_EQ(id, "");
        EXPECT_TRUE(LogContains(std::string("PrivacyLogs/AppTracking: Error getting Advertising ID: ") + c.error));
    }
}

TEST_F(AppTrackingTest, TheTrackingStateReportFlagIsTrueWhileTheStoredNumberIsZero) {
    EXPECT_TRUE(AppTracking::ReportTrackingPermissionStateToAnalytics());
    AppTracking::SetReportTrackingPermissionStateToAnalytics(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstTimeReceivingTrackingStateSaveKey", -1), 1);
    EXPECT_FALSE(AppTracking::ReportTrackingPermissionStateToAnalytics());
    AppTracking::SetReportTrackingPermissionStateToAnalytics(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstTimeReceivingTrackingStateSaveKey", -1), 0);
    EXPECT_TRUE(AppTracking::ReportTrackingPermissionStateToAnalytics());
}

}  // namespace
