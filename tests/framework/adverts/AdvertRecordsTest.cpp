// The advert records, the settings assets as they are read and the advert-interaction event.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/adverts/AdInfo.h"
#include "framework/adverts/AdNetworkBuildSettings.h"
#include "framework/adverts/AdvertSettings.h"
#include "framework/adverts/ImpressionLevelRevenueData.h"
#include "framework/adverts/PlatformAdvertIdCollection.h"
#include "framework/analytics/AnalyticsEventAdvertInteraction.h"
#include "support/JsonText.h"

namespace {

using engine::RuntimePlatform;
using Vorn::Adverts::AdInfo;
using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertSettings;
using Vorn::Adverts::BannerPosition;
using Vorn::Analytics::AnalyticsAdvertInteractionType;
using Vorn::Analytics::AnalyticsEventAdvertInteraction;

TEST(AdInfoTest, IsTheSameAdvertOnlyForTheSameKindAndTheExactId) {
    const AdInfo reward(AdType::VideoReward, "unit-1");
    EXPECT_EQ(reward, AdInfo(AdType::VideoReward, "unit-1"));
    EXPECT_NE(reward, AdInfo(AdType::Interstitial, "unit-1"));
    // The ids are compared with their case: "Unit-1" is another advert.
    EXPECT_NE(reward, AdInfo(AdType::VideoReward, "Unit-1"));
    // The hash is that of the kind's name and the id joined without a space, unlike the text of
    // ToString. Equal adverts thus get equal hashes, which the set below depends on to hold the
    // two as one.
    EXPECT_EQ(reward.GetHashCode(), std::hash<std::string>()("VideoRewardunit-1"));
    EXPECT_EQ(reward.ToString(), "VideoReward unit-1");
    std::unordered_set<AdInfo, Vorn::Adverts::AdInfoHash> set{reward, AdInfo(AdType::VideoReward, "unit-1")};
    EXPECT_EQ(set.size(), 1u);
}

TEST(ImpressionLevelRevenueDataTest, WritesEachValueOnALineOfItsOwn) {
    const Vorn::Adverts::ImpressionLevelRevenueData data("Mediation", "NetA", "unit-1", "REWARDED", 0.0125, "USD", "");
    EXPECT_EQ(data.ToString(), "[\nMediation\nNetA\nunit-1\nREWARDED\n0.0125\nUSD\n\n]");
    // A revenue that is not known leaves its line empty. Each value keeps its place that way: the
    // currency is the sixth line in both records.
    const Vorn::Adverts::ImpressionLevelRevenueData none("P", "S", "U", "F", std::nullopt, "USD", "exact");
    EXPECT_EQ(none.ToString(), "[\nP\nS\nU\nF\n\nUSD\nexact\n]");
}

class AdvertSettingsTest : public ::testing::Test {
protected:
    // Made anew for each test, so a platform set by one test does not carry over. The tests find
    // the Android rows until they call SetCurrent.
    engine::Runtime runtime;
};

TEST_F(AdvertSettingsTest, ReadsEveryFieldByNameAndKeepsDefaultsForMissingOnes) {
    // Android appears twice among the app ids and twice among the advert lists on purpose, to fix
    // which row each lookup returns.
    const auto settings = testing_support::ParseJson(R"({
        "displayLoadingWhenDisplayAdCalled": false, "defaultBannerPosition": "Center",
        "appIds": [{"platform": "IPhonePlayer", "appId": "ios"}, {"platform": "Android", "appId": "first"},
                   {"platform": "Android", "appId": "second"}],
        "platformAdInfos": [{"platform": "Android", "adInfos": [{"adType": "Banner", "placementId": "b"}]},
                            {"platform": "Android", "adInfos": [{"adType": "VideoReward", "placementId": "r"}]}],
        "editorFailRequestDummyAds": true})")
                              .get<AdvertSettings>();
    EXPECT_FALSE(settings.displayLoadingWhenDisplayAdCalled);
    EXPECT_EQ(settings.defaultBannerPosition, BannerPosition::Center);
    EXPECT_TRUE(settings.editorFailRequestDummyAds);
    // Of the two Android rows the first one counts, and the IPhonePlayer row before them is passed
    // over.
    EXPECT_EQ(settings.AppIdForCurrentPlatform(), "first");
    // The two lookups are not interchangeable when a platform is listed twice: this one returns
    // the first list, with the banner, and the next one returns the later list, with the
    // VideoReward advert.
    EXPECT_EQ(settings.FirstAdInfosForCurrentPlatform()->AdInfos().front(), AdInfo(AdType::Banner, "b"));
    EXPECT_EQ(settings.AdInfosForCurrentPlatform()->AdInfos().front(), AdInfo(AdType::VideoReward, "r"));
    // The platform is looked up at the time of the call, so the same settings now find no row. The
    // app id is then empty and the list is a null pointer, which callers must check before they
    // use it.
    engine::Platform::SetCurrent(RuntimePlatform::LinuxEditor);
    EXPECT_EQ(settings.AppIdForCurrentPlatform(), std::nullopt);
    EXPECT_EQ(settings.FirstAdInfosForCurrentPlatform(), nullptr);

    // An object without any field is valid, and the loading screen is on by default.
    const auto empty = nlohmann::json::object().get<AdvertSettings>();
    EXPECT_TRUE(empty.displayLoadingWhenDisplayAdCalled);
    EXPECT_EQ(empty.defaultBannerPosition, BannerPosition::TopCenter);
    EXPECT_TRUE(empty.appIds.empty());
}

TEST_F(AdvertSettingsTest, AnUnknownNameOrAFieldOfTheWrongKindIsAnError) {
    // A name that does not exist, a number in place of a kind's name, an unknown platform, and a
    // number in place of a list.
    for (const char* text : {R"({"defaultBannerPosition": "Middle"})",
                             R"({"platformAdInfos": [{"platform": "Android", "adInfos": [{"adType": 1}]}]})",
                             R"({"appIds": [{"platform": "Amiga"}]})", R"({"appIds": 3})"}) {
        // Names the text in the report, since the same check runs for all four.
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(testing_support::ParseJson(text).get<AdvertSettings>());
    }
}

TEST_F(AdvertSettingsTest, TheAdvertIdRowsAndTheBuildSettingsRead) {
    const auto ids = testing_support::ParseJson(R"({"advertIds": [
        {"runtimePlatform": "IPhonePlayer", "id": "ios"},
        {"runtimePlatform": "Android", "id": "live", "testId": "test", "useTest": true}]})")
                         .get<Vorn::Adverts::PlatformAdvertIdCollection>();
    // The Android row has useTest set, so its testId is returned and not "live".
    EXPECT_EQ(ids.GetCurrentPlatformId(), "test");
    EXPECT_TRUE(ids.HasCurrentPlatformId());
    // No row names LinuxEditor, so there is no id for it.
    engine::Platform::SetCurrent(RuntimePlatform::LinuxEditor);
    EXPECT_FALSE(ids.HasCurrentPlatformId());

    const auto build = testing_support::ParseJson(R"({"appIds": [{"platform": "Android", "appId": "a"}],
        "delayAppMeasurementInit": true})")
                           .get<Vorn::Adverts::AdNetworkBuildSettings>();
    EXPECT_EQ(build.AppIds().front().AppId(), "a");
    EXPECT_TRUE(build.DelayAppMeasurementInit());
    // Not set in the text, so it keeps its default of false.
    EXPECT_FALSE(build.ForceAppIdManifestEntry());
}

// Only the three named steps are sent; duration and revenue go with the steps they describe.
TEST(AnalyticsEventAdvertInteractionTest, NamesAndParametersFollowTheStep) {
    struct Case {
        AnalyticsAdvertInteractionType type;
        const char* name;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> common = {"ad_instance_id", "sdk_name", "ad_platform", "placement", "ad_type"};
    // Copies the common keys and adds the step's own after them. The order matters, because the
    // key lists are compared element by element.
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> keys = common;
        keys.insert(keys.end(), extra.begin(), extra.end());
        return keys;
    };
    // An empty name marks a step that is not sent. Such a step still has the five common
    // parameters, but neither duration nor revenue, and a cancelled view reports its duration
    // without a revenue.
    for (const Case& c :
         {Case{AnalyticsAdvertInteractionType::StartedToView, "advert_starttoview", with({"ilrd_value"})},
          Case{AnalyticsAdvertInteractionType::Completed, "advert_completed", with({"duration", "ilrd_value"})},
          Case{AnalyticsAdvertInteractionType::CancelledByUser, "advert_cancelledbyuser", with({"duration"})},
          Case{AnalyticsAdvertInteractionType::FailedToShow, "", common},
          Case{AnalyticsAdvertInteractionType::Request, "", common}}) {
        // Every step gets the same duration of 30 and revenue of 0.5, so a key that is absent is
        // left out because of the step and not for want of a value.
        const AnalyticsEventAdvertInteraction event(c.type, AdType::VideoReward, "unit-1", "Sdk", "Net",
                                                    "Return_Double", 30, 0.5, "");
        SCOPED_TRACE(c.name);
        EXPECT_EQ(event.EventName(), c.name);
        // The name and the exclusion must agree: a step without a name is excluded, and one with a
        // name is not.
        EXPECT_EQ(event.ExcludeFromSending(), std::string(c.name).empty());
        std::vector<std::string> keys;
        for (const auto& parameter : event.GetFormattedParameters()) keys.push_back(parameter.first);
        EXPECT_EQ(keys, c.keys);
    }
}

}  // namespace
