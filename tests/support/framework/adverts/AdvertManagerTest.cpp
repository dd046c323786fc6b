/*
 * Turns the advert manager's callbacks into story lines that a test can compare in order. The
 * constructor's handler notes the end of a display, and Display() passes three callbacks for its
 * outcome. Each line asks for the loading screen's state when the callback runs, not when the
 * display was requested.
 */
#include "support/framework/adverts/AdvertManagerTest.h"

#include "framework/adverts/AdInfo.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/ui/LoadingScreenController.h"

namespace testing_support {

using Vorn::Adverts::AdInfo;
using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;

std::string LoadingState() { return Vorn::UI::LoadingScreenController::IsDisplaying() ? " (loading shown)" : ""; }

AdvertManagerTest::AdvertManagerTest() {
    AdvertManager::AdDisplayEndAction().Add(
        [this](const AdInfo& adInfo) { story.push_back("end " + adInfo.PlacementId() + LoadingState()); });
}

void AdvertManagerTest::Display(AdType adType) {
    AdvertManager::DisplayAd(
        adType, "Return_Double", [this] { story.push_back("watched" + LoadingState()); },
        [this] { story.push_back("cancelled" + LoadingState()); },
        [this](const std::string& error) { story.push_back("failed: " + error + LoadingState()); });
}

// Counts the journal entries the fake SDK holds for `call`, so zero means it has none.
std::size_t AdvertManagerTest::Loads(const std::string& call) const { return sdk->JournalOf(call).size(); }

}  // namespace testing_support
