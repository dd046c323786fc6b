#pragma once
// Fixture for the advert service: the framework's start-up over the analytics test types, a
// scripted mediation SDK (FakeAdsMediation), a program folder holding the shipped settings assets
// and the advert settings the test writes, a first scene "Main", the advert log on and the terms
// consent answered by the test. By default the settings configure, for Android, the rewarded
// advert "reward-1" and then the interstitial "inter-1".

#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/TypeRegistry.h"
#include "support/TemporaryFolder.h"
#include "support/framework/core/FrameworkTest.h"
#include "support/platform/adverts/FakeAdsMediation.h"

namespace testing_support {

class AdvertTest : public FrameworkTest {
protected:
    static constexpr const char* AppKey = "test-app-key";
    static constexpr const char* RewardUnit = "reward-1";
    static constexpr const char* InterstitialUnit = "inter-1";
    static constexpr const char* DefaultSettings = R"({
        "appIds": [{"platform": "Android", "appId": "test-app-key"}],
        "platformAdInfos": [{"platform": "Android", "adInfos": [
            {"adType": "VideoReward", "placementId": "reward-1"},
            {"adType": "Interstitial", "placementId": "inter-1"}]}]})";

    explicit AdvertTest(std::shared_ptr<const engine::TypeRegistry> types = nullptr);

    // Before Start: the advert settings asset; none removes it.
    void WriteSettings(const std::string& json) const;
    void RemoveSettings() const;
    // Loads the first valid scene.
    void Start() { LoadNow("Main"); }
    static void AcceptTerms();
    // Start, the terms accepted and the SDK's start answered: the loop begins a second later.
    void StartAccepted();
    // Also the second of the loop's start and the loads of the default settings' two adverts.
    void StartLoaded();
    // The analytics test platforms report ready; what was sent before reaches them then.
    static void AnalyticsReady();
    // Events the analytics platform took, as "name|key=value,...".
    static const std::vector<std::string>& SentEvents();

    std::shared_ptr<FakeAdsMediation> sdk = std::make_shared<FakeAdsMediation>();
    TemporaryFolder program;
};

}  // namespace testing_support
