// The advert service over the scripted SDK: adverts that are unavailable.
#include "framework/adverts/AdvertManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/FakeClock.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/privacy/PrivacyManager.h"
#include "framework/ui/LoadingScreenController.h"
#include "support/framework/adverts/AdvertManagerTest.h"

namespace {

using testing_support::AdvertManagerTest;
using testing_support::FakeAdsMediation;
using testing_support::LoadingState;
using testing_support::Story;
using Vorn::Adverts::AdInfo;
using Vorn::Adverts::AdRequestInfo;
using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;
using Vorn::UI::LoadingScreenController;
using Format = FakeAdsMediation::Format;

// ---- Adverts unavailable

struct BadSettingsCase {
    // One row of broken settings. The label names the test, so it must be unique.
    const char* label;
    const char* settings;  // none: no asset
    // Looked for in the log, and also expected in what the callers of DisplayAd and RequestAd are
    // told.
    const char* logged;
};

class AdvertBadSettingsTest : public AdvertManagerTest, public ::testing::WithParamInterface<BadSettingsCase> {};

// The game goes on without adverts, and every caller is told why.
TEST_P(AdvertBadSettingsTest, LeaveAdvertsUnavailable) {
    const BadSettingsCase& c = GetParam();
    // The settings have to be replaced or removed before StartAccepted, since the start reads
    // them.
    if (c.settings)
        WriteSettings(c.settings);
    else
        RemoveSettings();
    StartAccepted();
    // Two seconds is past the moment when the loop would make its first load. The empty journal
    // shows that the SDK was not even given a consent or a key.
    AdvanceSeconds(2);
    EXPECT_TRUE(LogContains(c.logged));
    EXPECT_TRUE(sdk->Journal().empty());
    // There is no adapter at all in this state, so code that asks for the platform must expect a
    // null pointer.
    EXPECT_EQ(AdvertManager::AdvertPlatform(), nullptr);
    EXPECT_FALSE(AdvertManager::IsAdLoaded(AdType::VideoReward));
    Display();
    std::string refused;
    AdvertManager::RequestAd(AdInfo(AdType::VideoReward, "reward-1"), nullptr,
                             [&](const std::string& error) { refused = error; });
    // Stops the test before story[0] would be read from an empty story. It also shows that the
    // display gave one answer and no "end" entry.
    ASSERT_EQ(story.size(), 1u);
    // The beginning is compared, not the whole text, because details of the reading error may
    // follow. A display and a request put different words before the same reason.
    EXPECT_THAT(story[0], ::testing::StartsWith(std::string("failed: Adverts are unavailable: ") + c.logged));
    EXPECT_THAT(refused, ::testing::StartsWith(std::string("Request Ad failed. Adverts are unavailable: ") + c.logged));
}

// The rows cover no asset, text that breaks off inside a list, an advert kind that does not exist
// and a number where a list belongs. For the unknown kind the message must also name the field and
// the value it found, "Video".
INSTANTIATE_TEST_SUITE_P(
    Settings, AdvertBadSettingsTest,
    ::testing::Values(
        BadSettingsCase{"Missing", nullptr, "No AdvertSettings found. Create settings through the Vorn menu"},
        BadSettingsCase{"NotJson", "{\"appIds\": [", "AdvertSettings could not be read; adverts are unavailable"},
        BadSettingsCase{"UnknownKind",
                        R"({"platformAdInfos": [{"platform": "Android", "adInfos": [{"adType": "Video"}]}]})",
                        "AdvertSettings could not be read; adverts are unavailable: \"adType\" is not one of its "
                        "names: \"Video\""},
        BadSettingsCase{"WrongKind", R"({"appIds": 3})", "AdvertSettings could not be read; adverts are unavailable"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AdvertManagerTest, AnAdvertWithoutAnAdUnitIsLeftOutAndTheOthersStillLoad) {
    // Two gaps in one asset: the VideoReward advert has no placement id and there is no app id for
    // the platform. Each is logged, and neither stops the interstitial from loading.
    WriteSettings(R"({"platformAdInfos": [{"platform": "Android", "adInfos": [
        {"adType": "VideoReward"}, {"adType": "Interstitial", "placementId": "inter-1"}]}]})");
    StartLoaded();
    EXPECT_TRUE(LogContains("AdvertSettings: a VideoReward advert of Android has no ad unit id; left out"));
    EXPECT_TRUE(LogContains("App ID for current platform isn't assigned. Set it in AdvertSettings asset"));
    EXPECT_EQ(sdk->JournalOf("SetSdkKey"), (std::vector<std::string>{"SetSdkKey()"}));
    EXPECT_EQ(sdk->JournalOf("Load"), (std::vector<std::string>{"LoadInterstitial(inter-1)"}));
    // An advert that was left out counts as not configured, so the caller gets that answer and not
    // the "No ad cached" one.
    Display();
    EXPECT_EQ(story, (Story{"failed: No VideoReward advert is configured for this platform"}));
}

TEST_F(AdvertManagerTest, APlatformWithoutAdvertsStartsTheNetworkAndLoadsNothing) {
    // The one entry is for IPhonePlayer while the tests run as Android, so the current platform
    // has no adverts. That is not an error in the settings: the network still starts, and the loop
    // has nothing to load.
    WriteSettings(R"({"platformAdInfos": [{"platform": "IPhonePlayer", "adInfos": [
        {"adType": "VideoReward", "placementId": "reward-1"}]}]})");
    StartLoaded();
    EXPECT_TRUE(LogContains("Couldn't find ad info for current platform. Check Ad Settings: (Vorn/Adverts/Settings)"));
    EXPECT_EQ(sdk->JournalOf("InitializeSdk").size(), 1u);
    EXPECT_TRUE(sdk->JournalOf("Load").empty());
}

TEST_F(AdvertManagerTest, EveryLaterPrivacyChangePassesTheConsentAgain) {
    StartLoaded();
    // The start passes the consent as well, so the count is taken first and the test checks the
    // difference.
    const std::size_t before = sdk->JournalOf("SetHasUserConsent").size();
    // The action is raised by hand, without a change of the stored consent. The consent is passed
    // on at each such signal, not only when its value differs.
    Vorn::Privacy::PrivacyManager::PrivacyStateUpdatedAction().Invoke();
    EXPECT_EQ(sdk->JournalOf("SetHasUserConsent").size(), before + 1);
}

}  // namespace
