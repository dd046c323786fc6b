/*
 * Exercises AppTracking::TryGetAdvertisingId and the flag that decides whether the tracking state
 * is reported to analytics. The id cases share one path: load a scene, press accept, ask for the
 * id, then look at the returned text, the id file in the device folder and the log. A refused read
 * has to return false and also empty the caller's string. The flag case loads no scene, as it only
 * compares the flag with the number kept in PlayerPrefs.
 */
#include "framework/privacy/AppTracking.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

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

// The text of a random (version 4) UUID: lower-case hex digits grouped 8-4-4-4-12, the third
// group opening with "4" and the fourth with one of "89ab".
bool IsRandomUuid(std::string_view text) {
    // In the shape, 'h' takes a hex digit and 'v' a variant digit; the other characters, the
    // dashes and the "4" at index 14, have to match exactly.
    constexpr std::string_view shape = "hhhhhhhh-hhhh-4hhh-vhhh-hhhhhhhhhhhh";
    constexpr std::string_view hex = "0123456789abcdef";
    constexpr std::string_view variant = "89ab";
    // Has to come before the loop, which indexes text by the positions of shape and would read
    // past the end of a shorter text.
    if (text.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = text[i];
        const bool fits = shape[i] == 'h'   ? hex.find(c) != std::string_view::npos
                          : shape[i] == 'v' ? variant.find(c) != std::string_view::npos
                                            : c == shape[i];
        if (!fits) return false;
    }
    return true;
}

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
    // A non-empty start value shows that a refused read clears the string instead of leaving it
    // alone.
    std::string id = "stale";
    EXPECT_FALSE(AppTracking::TryGetAdvertisingId(id));
    EXPECT_EQ(id, "");
    EXPECT_FALSE(std::filesystem::exists(IdFile()));

    PressAccept();
    ASSERT_TRUE(AppTracking::TryGetAdvertisingId(id));
    EXPECT_TRUE(IsRandomUuid(id)) << id;
    EXPECT_EQ(engine::ReadFileText(IdFile()), id);
    const std::string first = id;

    auto secondRun = Restart();
    LoadNow("Game");
    ASSERT_TRUE(AppTracking::TryGetAdvertisingId(id));
    EXPECT_EQ(id, first);
    // The id itself must not turn up in a captured log message.
    EXPECT_FALSE(AnyLineHolds(first));
}

TEST_F(AppTrackingTest, NoAdvertisingIdInTheEditor) {
    // Consent is still given below, so the refusal comes from the platform and not from a missing
    // accept.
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
    // The cases run in order within one game run: the first switches the activity off, so the
    // second has to switch it on again before the read can get as far as the file.
    const Case cases[] = {
        {"no activity", [] { AndroidPlayer::SetActivityAvailable(false); }, "the player has no current activity"},
        {"unreadable id file",
         [] {
             AndroidPlayer::SetActivityAvailable(true);
             // A directory standing at the id file's path makes the read fail although the path
             // exists.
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
    // The stored number is the inverse of the flag: false stores 1 and true stores 0. The default
    // of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstTimeReceivingTrackingStateSaveKey", -1), 1);
    EXPECT_FALSE(AppTracking::ReportTrackingPermissionStateToAnalytics());
    AppTracking::SetReportTrackingPermissionStateToAnalytics(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstTimeReceivingTrackingStateSaveKey", -1), 0);
    EXPECT_TRUE(AppTracking::ReportTrackingPermissionStateToAnalytics());
}

}  // namespace
