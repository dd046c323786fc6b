// The away screen's doubling through a real advert: the service over the scripted SDK and over
// the desktop stand-in, with the shipped advert settings.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/privacy/GDPRManager.h"
#include "framework/ui/LoadingScreenController.h"
#include "game/board/TimeSinceAwayHandler.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/screens/SimpleTutorial.h"
#include "platform/adverts/AdsMediation.h"
#include "platform/adverts/DesktopAdsMediation.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/platform/adverts/FakeAdsMediation.h"

namespace {

using platform::adverts::DesktopAdsMediation;
using platform::adverts::DesktopWatchMode;
using testing_support::FakeAdsMediation;
using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;

// A player past the tutorial who comes back to an offer of 100 gold.
class AwayScreenAdvertTest : public testing_support::BoardPlayTest {
protected:
    AwayScreenAdvertTest() {
        SimpleTutorial::Instance()->Complete();
        PutItems({0, 1, 2});
    }

    // The terms are accepted with this SDK, and the service starts its loop.
    void AcceptTermsWith(std::shared_ptr<platform::adverts::AdsMediationSdk> sdk) {
        platform::adverts::AdsMediation::Use(std::move(sdk));
        Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true);
        StepFrames(2);
        AdvanceSeconds(AdvertManager::AutoCacheStartDelay);
    }
    void Offer() {
        Away().OpenMenu(100, false);
        AdvanceSeconds(0.6);
    }
    TimeSinceAwayHandler& Away() const { return *TimeSinceAwayHandler::Instance(); }

    std::shared_ptr<FakeAdsMediation> fake = std::make_shared<FakeAdsMediation>();
};

TEST_F(AwayScreenAdvertTest, AWatchedAdvertDoublesTheOffer) {
    AcceptTermsWith(fake);
    StepFrames(2);
    Offer();
    Away().DoubleUp();
    EXPECT_TRUE(Vorn::UI::LoadingScreenController::IsDisplaying());
    StepFrames(2);
    EXPECT_DOUBLE_EQ(Away().Amount(), 200);
    EXPECT_FALSE(Vorn::UI::LoadingScreenController::IsDisplaying());
    EXPECT_EQ(fake->JournalOf("Show"), (std::vector<std::string>{"ShowRewardedAd(7f3a9c21d4e8b605)"}));
    const double gold = Wallet().currentGold;
    Away().Collect();
    EXPECT_DOUBLE_EQ(Wallet().currentGold - gold, 200);
}

TEST_F(AwayScreenAdvertTest, AnAdvertClosedEarlyGrantsNothing) {
    fake->QueueShow("7f3a9c21d4e8b605", FakeAdsMediation::Show::HiddenOnly);
    AcceptTermsWith(fake);
    StepFrames(2);
    Offer();
    Away().DoubleUp();
    StepFrames(2);
    EXPECT_DOUBLE_EQ(Away().Amount(), 100);
    EXPECT_TRUE(Away().doubleButton->GetGameObject()->ActiveSelf());
}

// The screen opened before the advert had loaded waits, then offers it.
TEST_F(AwayScreenAdvertTest, TheDoubleButtonWaitsForTheAdvertToLoad) {
    Offer();
    EXPECT_TRUE(Away().spinner->ActiveSelf());
    AcceptTermsWith(fake);
    StepFrames(3);
    EXPECT_FALSE(Away().spinner->ActiveSelf());
    EXPECT_TRUE(Away().adButtonWatchText->ActiveSelf());
}

// Opened with the advert already loaded: the offer stands at once, no loading spinner.
TEST_F(AwayScreenAdvertTest, ALoadedAdvertIsOfferedWithoutTheSpinner) {
    AcceptTermsWith(fake);
    StepFrames(2);
    Offer();
    EXPECT_FALSE(Away().spinner->ActiveSelf());
    EXPECT_FALSE(Away().loadingText->ActiveSelf());
    EXPECT_TRUE(Away().adButtonWatchText->ActiveSelf());
}

// What the headless player does: the stand-in's advert is watched to its end.
TEST_F(AwayScreenAdvertTest, TheDesktopAdvertWatchedToItsEndDoublesTheOffer) {
    AcceptTermsWith(std::make_shared<DesktopAdsMediation>(DesktopWatchMode::WatchToEnd));
    AdvanceSeconds(DesktopAdsMediation::LoadSeconds + 0.1);
    ASSERT_TRUE(AdvertManager::IsAdLoaded(AdType::VideoReward));
    Offer();
    Away().DoubleUp();
    AdvanceSeconds(DesktopAdsMediation::AdvertSeconds - 0.5);
    EXPECT_DOUBLE_EQ(Away().Amount(), 100);
    AdvanceSeconds(1);
    EXPECT_DOUBLE_EQ(Away().Amount(), 200);
}

}  // namespace
