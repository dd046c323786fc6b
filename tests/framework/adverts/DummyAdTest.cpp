// The editor's dummy advert, with an adapter that asks for it, and a program with other than one
// adapter.
#include "framework/adverts/DummyAd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/ProgramLists.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/ui/Button.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/adverts/MediationAdvertPlatform.h"
#include "framework/helper/AssemblyHelper.h"
#include "support/framework/adverts/AdvertTest.h"
#include "support/framework/adverts/AdvertTestTypes.h"

namespace {

using testing_support::AdvertTest;
using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;
using Vorn::Adverts::DummyAd;
using Lines = std::vector<std::string>;

// Entries are chosen by platform, so the name here has to match the platform the fixture sets.
constexpr const char* EditorSettings = R"({"appIds": [{"platform": "LinuxEditor", "appId": "k"}],
    "platformAdInfos": [{"platform": "LinuxEditor", "adInfos": [
        {"adType": "VideoReward", "placementId": "reward-1"}]}]})";

class DummyAdTest : public AdvertTest {
protected:
    // The type list goes to the base class, and the platform and settings are set before a test
    // starts the service. A service started earlier would find neither the editor nor its advert.
    DummyAdTest() : AdvertTest(testing_support::DummyAdvertTypes()) {
        engine::Platform::SetCurrent(engine::RuntimePlatform::LinuxEditor);
        WriteSettings(EditorSettings);
    }

    // Shows the advert with all three outcomes connected, each writing its own line. A display
    // that reported two outcomes, or none, would thus show up in `told`.
    void Display() {
        AdvertManager::DisplayAd(
            AdType::VideoReward, "Return_Double", [this] { told.push_back("watched"); },
            [this] { told.push_back("cancelled"); },
            [this](const std::string& error) { told.push_back("failed: " + error); });
    }
    // Searches the scene afresh at each call, so the pointers are good only until an overlay is
    // destroyed.
    static std::vector<DummyAd*> Overlays() { return engine::FindObjectsOfType<DummyAd>(); }

    // Outcomes in the order they came, kept over all displays of a test.
    Lines told;
};

// The network is started but never asked for an advert: the dummy one stands in for it.
TEST_F(DummyAdTest, OneRequestLoadsTheDummyAdvertAndShowingItUsesItUp) {
    StartLoaded();
    EXPECT_TRUE(AdvertManager::HasDummyAd());
    EXPECT_TRUE(AdvertManager::IsAdLoaded(AdType::VideoReward));
    EXPECT_TRUE(LogContains("Retrieved Editor dummy ad"));
    EXPECT_TRUE(sdk->JournalOf("Load").empty());
    Display();
    // The advert is used up by the call itself, before a frame has run.
    EXPECT_FALSE(AdvertManager::HasDummyAd());
    ASSERT_EQ(Overlays().size(), 1u);
    // The overlay is still open here. The same 0.6 seconds bring a new dummy advert in the next
    // test, where the overlay has been closed, so the loop holds back while one is on the screen.
    AdvanceSeconds(0.6);
    EXPECT_FALSE(AdvertManager::HasDummyAd());
}

// Each button gives its outcome and takes the overlay away; the loop loads the next dummy advert.
TEST_F(DummyAdTest, EachButtonGivesItsOutcomeAndClosesTheOverlay) {
    StartLoaded();
    // Pointers to members let one loop press three different buttons. Each round needs the advert
    // that the round before it waited for at its end.
    for (auto button : {&DummyAd::completeButton, &DummyAd::closeEarlyButton, &DummyAd::failedButton}) {
        Display();
        // Stops the test if there is no overlay, since front() on an empty list is undefined.
        ASSERT_EQ(Overlays().size(), 1u);
        (Overlays().front()->*button)->Press();
        // The overlay is gone from the search once a frame has run after the press.
        Step();
        EXPECT_TRUE(Overlays().empty());
        AdvanceSeconds(0.6);
        EXPECT_TRUE(AdvertManager::HasDummyAd());
    }
    EXPECT_EQ(told, (Lines{"watched", "cancelled", "failed: Dummy Ad Failed"}));
}

TEST_F(DummyAdTest, WhenTheSettingsFailDummyRequestsTheLoopTriesEveryThreeSeconds) {
    // Replaces the settings of the constructor and must come before the start.
    WriteSettings(R"({"editorFailRequestDummyAds": true, "platformAdInfos": [{"platform": "LinuxEditor",
        "adInfos": [{"adType": "VideoReward", "placementId": "reward-1"}]}]})");
    StartLoaded();
    const char* failure = "Request Editor dummy ad fail (option to fail is set in advert settings)";
    EXPECT_EQ(engine::Log::CountContaining(failure, engine::LogLevel::Error), 1u);
    // The first failure came during the start. Tries at about 3 and 6 seconds fall within these
    // 6.1, which makes three errors in all.
    AdvanceSeconds(6.1);
    EXPECT_EQ(engine::Log::CountContaining(failure, engine::LogLevel::Error), 3u);
    EXPECT_FALSE(AdvertManager::IsAdLoaded(AdType::VideoReward));
}

// One faulty type list and the log line it must give. `types` is a function, so the registry is
// built when a test needs it and not while the cases are being listed.
struct AdapterCountCase {
    const char* label;
    std::shared_ptr<const engine::TypeRegistry> (*types)();
    const char* logged;
};

class AdvertAdapterCountTest : public AdvertTest, public ::testing::WithParamInterface<AdapterCountCase> {
protected:
    // GetParam() is static in GoogleTest, so it may be called here although the parameter
    // interface is a later base than AdvertTest.
    AdvertAdapterCountTest() : AdvertTest(GetParam().types()) {}
};

TEST_P(AdvertAdapterCountTest, LeavesAdvertsUnavailable) {
    // The terms are accepted, so missing consent cannot be the reason that adverts stay
    // unavailable.
    StartAccepted();
    EXPECT_TRUE(LogContains(GetParam().logged));
    // With two adapters neither is picked, so the result is the same null as with none.
    EXPECT_EQ(AdvertManager::AdvertPlatform(), nullptr);
    EXPECT_TRUE(sdk->Journal().empty());
}

// The label becomes the end of the test's name, as in LeavesAdvertsUnavailable/Two, so labels must
// be unique and use only characters GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(
    Adapters, AdvertAdapterCountTest,
    ::testing::Values(AdapterCountCase{"Two", &testing_support::TwoAdvertPlatformTypes,
                                       "More than one advert platform detected in assembly. Ensure only one is "
                                       "available"},
                      AdapterCountCase{"None", &testing_support::NoAdvertPlatformTypes,
                                       "No IAdvertPlatform implementations found in assembly. Required for ad "
                                       "system"}),
    [](const auto& info) { return std::string(info.param.label); });

// The test adapters live in test type lists only: the program finds the mediation adapter alone.
TEST(AdvertAdapterTest, TheProgramHasOnlyTheMediationAdapter) {
    // There is no fixture here, so the test makes its own runtime and then installs the program's
    // real type list.
    engine::Runtime runtime;
    engine::UseTypeRegistry(app::ProgramTypes());
    using Vorn::Helper::AssemblyHelper;
    const auto& adapters = AssemblyHelper::GetConcreteDerivedTypes(
        engine::TypeOf<Vorn::Adverts::AdvertPlatform>(), AssemblyHelper::RetrievalOptions::TypesWithNoSubClasses);
    // The count is asserted first because front() needs an element.
    ASSERT_EQ(adapters.size(), 1u);
    EXPECT_EQ(adapters.front(), &engine::TypeOf<Vorn::Adverts::MediationAdvertPlatform>());
}

}  // namespace
