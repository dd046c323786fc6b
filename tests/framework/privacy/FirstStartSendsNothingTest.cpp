// A first start up to the terms consent, through the real dialog service and the Android
// bridge: until the player taps "Accept", no analytics platform takes anything, no design event
// goes out and no advertising id is read or made; then everything held goes, in order.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/DataFolders.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/privacy/AppTracking.h"
#include "framework/privacy/ConsentDialog.h"
#include "platform/android/AdvertisingIdClient.h"
#include "platform/android/AlertPanels.h"
#include "platform/android/AndroidPlayer.h"
#include "support/framework/analytics/AnalyticsTest.h"

namespace {

using platform::android::AlertPanels;
using testing_support::FirstTestPlatform;
using testing_support::SecondTestPlatform;
using Vorn::Analytics::AnalyticsEvent;
using Vorn::Analytics::AnalyticsManager;
using Vorn::Privacy::GDPR::ConsentDialog;
using Vorn::Privacy::Tracking::AppTracking;

// Adds to the analytics fixture a way to run game frames together with the Android UI thread, and
// a look at the advertising id file.
class FirstStartTest : public testing_support::AnalyticsTest {
protected:
    // Runs after the base constructor, so the empty opener replaces one set there; the dialog then
    // appears among the AlertPanels that the test reads and presses.
    FirstStartTest() { ConsentDialog::SetOpener({}); }

    // Waits for the UI thread after each step, so that what one frame hands to it is done before
    // the next frame and before the checks that follow.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            platform::android::AndroidPlayer::WaitForUiThread();
        }
    }
    // Looks at the disk itself, so an id that was made and stored but not returned would still be
    // noticed.
    static bool AdvertisingIdFileExists() {
        return std::filesystem::exists(engine::DataFolders::Device() /
                                       platform::android::AdvertisingIdClient::FileName);
    }
};

TEST_F(FirstStartTest, NothingLeavesTheDeviceBeforeAcceptThenAllHeldGoesInOrder) {
    Start();
    // With the platforms reported ready first, the empty lists below are due to the missing
    // consent and not to a platform that is still starting.
    ReportAllReady();
    AnalyticsManager::SendAnalyticEvent("first_merge", {AnalyticsEvent::MakeParameter("shop", "forge")});
    AnalyticsHelper::NewEvent("Merge:first");
    std::string advertisingId;
    EXPECT_FALSE(AppTracking::TryGetAdvertisingId(advertisingId));
    Frames(30);

    // Stops the test when no panel is up, since calling back() on an empty list is undefined.
    ASSERT_EQ(AlertPanels::Showing().size(), 1u);
    EXPECT_EQ(AlertPanels::Showing().back()->Title(), ConsentDialog::Title);
    EXPECT_TRUE(Platform<FirstTestPlatform>().received.empty());
    EXPECT_TRUE(Platform<SecondTestPlatform>().received.empty());
    EXPECT_TRUE(AnalyticsHelper::Sent().empty());
    EXPECT_TRUE(advertisingId.empty());
    EXPECT_FALSE(AdvertisingIdFileExists());

    ASSERT_TRUE(AlertPanels::PressTop(platform::android::DialogInterface::ButtonPositive));
    Frames(3);

    EXPECT_TRUE(AlertPanels::Showing().empty());
    // The event "first_merge" with shop set to forge arrives as "first_merge|shop=forge".
    // Comparing the whole list also rules out a second delivery.
    EXPECT_EQ(Platform<FirstTestPlatform>().received, std::vector<std::string>{"first_merge|shop=forge"});
    EXPECT_EQ(AnalyticsHelper::Sent(), std::vector<std::string>{"Merge:first"});
    EXPECT_TRUE(AppTracking::TryGetAdvertisingId(advertisingId));
    EXPECT_FALSE(advertisingId.empty());
}

}  // namespace
