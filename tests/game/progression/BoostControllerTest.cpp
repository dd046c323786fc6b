// The boost cycle in the game scene on the frame stepper, with scripted random draws: waiting,
// the offer, plain and super activations, the board's values while a boost runs, and the super
// advert through the scripted SDK.
#include "game/progression/BoostController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/privacy/GDPRManager.h"
#include "game/board/TileBoard.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveManager.h"
#include "game/screens/UIScreen.h"
#include "platform/adverts/AdsMediation.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/game/board/SceneBoard.h"
#include "support/platform/adverts/FakeAdsMediation.h"

namespace {

using engine::TimeSpan;
using testing_support::FakeAdsMediation;
using testing_support::SceneBoard;
using Vorn::Adverts::AdvertManager;

// Has to be the unit the controller shows for its super advert, or the result queued under it in
// the cancellation test would not be used.
constexpr const char* RewardedUnit = "7f3a9c21d4e8b605";

class BoostControllerTest : public testing_support::BoardPlayTest {
protected:
    // Looked up at each call, so a test that restarts the scene keeps no pointer from before the
    // restart.
    BoostController& Boosts() const { return *BoostController::Instance(); }
    // Read from the board itself, so the tests see a boost's effect there and not just the
    // controller's own state.
    static double IncomeMultiplier() { return TileBoard::Find()->IncomeMultiplier(); }
    // The wait runs out and the next draw gives `type` (Merge through its redraw).
    void OfferBoost(BoostType type) {
        // Moves the clock exactly to the end of the wait. The draw is made in the frame that
        // follows, so the scripted values must be queued before Step.
        clock->Advance(Boosts().NextBoostTime() - engine::Clock::ResistantNow());
        const int k = static_cast<int>(type);
        // A drawn Merge is drawn once more and the second result counts. A single queued value
        // would leave that second draw unscripted.
        if (type == BoostType::Merge)
            engine::Random::QueueInts({k, k});
        else
            engine::Random::QueueInts({k});
        Step();
        // A failed ASSERT leaves only this helper. The calling test goes on, so its later checks
        // may fail too.
        ASSERT_EQ(Boosts().State(), BoostState::Available);
        ASSERT_EQ(Boosts().CurrentBoost().boostType, type);
    }
    // The running boost's time passes on the clock, with one frame.
    void RunOut() {
        // One second more than the boost's own time, so the end is passed whichever variant was
        // drawn.
        clock->Advance(TimeSpan::FromSeconds(Boosts().CurrentBoost().boostData.time + 1));
        Step();
        Step();
    }
    void StoreCountdown(int countdown) const {
        // Writes under the controller's own save slot. At 0 the next activation makes the super
        // offer, provided an advert is ready or adverts are removed.
        SaveManager::SetInt("superCooldown", countdown, Boosts().saveSuperCooldown);
    }
    static double Stat(const char* id) { return StatTracker::Instance()->GetStat(id); }
    static std::vector<std::string> BoostEvents() {
        std::vector<std::string> events;
        // Keeps events that start with "Boosts:" and the one advert event, so whatever else the
        // game sends cannot disturb the comparisons. rfind with position 0 is a prefix test.
        for (const std::string& event : AnalyticsHelper::Sent())
            if (event.rfind("Boosts:", 0) == 0 || event == "WatchAd:Super_Boost") events.push_back(event);
        return events;
    }
};

TEST_F(BoostControllerTest, ABoostIsOfferedWhenTheWaitRunsOut) {
    const double wait = (Boosts().NextBoostTime() - engine::Clock::ResistantNow()).TotalSeconds();
    EXPECT_GE(wait, BoostController::ShortestWait);
    EXPECT_LE(wait, BoostController::LongestWait);
    // Stops one second short of the drawn wait. The remaining second is added below, so the offer
    // has to appear at the end of the wait and not before.
    clock->Advance(TimeSpan::FromSeconds(wait - 1));
    StepFrames(3);
    EXPECT_EQ(Boosts().State(), BoostState::Waiting);
    EXPECT_FALSE(Boosts().boostButton->ActiveSelf());
    clock->Advance(TimeSpan::FromSeconds(1));
    // 2 is the value of BoostType::Income.
    engine::Random::QueueInts({2});
    Step();
    EXPECT_EQ(Boosts().State(), BoostState::Available);
    EXPECT_EQ(Boosts().CurrentBoost().boostType, BoostType::Income);
    EXPECT_FALSE(Boosts().CurrentBoost().superCharged);
    EXPECT_TRUE(Boosts().buttonAnim->GetBool("In"));
    EXPECT_TRUE(Boosts().boostButton->ActiveSelf());
    // An offer that is never taken stays.
    clock->Advance(TimeSpan::FromHours(1));
    StepFrames(3);
    EXPECT_EQ(Boosts().State(), BoostState::Available);
    Boosts().OpenBoostScreen();
    EXPECT_TRUE(Boosts().boostScreen->IsOpen());
    EXPECT_EQ(Boosts().boostImage->spriteName, "boost_income");
}

TEST_F(BoostControllerTest, MergeIsDrawnAgainOnceAndSpeedStaysWithoutASuperOffer) {
    struct Case {
        std::vector<int> draws;
        BoostType expected;
    };
    // 3 is Merge, which is drawn again: {3, 3} stays Merge because there is no third draw, and {3,
    // 0} ends as Level. 1 is Speed, which is kept here since no super advert is ready.
    const Case cases[] = {
        {{3, 3}, BoostType::Merge}, {{3, 0}, BoostType::Level}, {{1}, BoostType::Speed}, {{0}, BoostType::Level}};
    for (const Case& c : cases) {
        // Drops draws a previous case may have left unused, which would otherwise be taken first.
        engine::Random::ClearQueued();
        for (int draw : c.draws) engine::Random::QueueInts({draw});
        EXPECT_EQ(Boosts().GetRandomBoost().boostType, c.expected) << c.draws.front();
    }
}

TEST_F(BoostControllerTest, ARunningBoostSetsTheBoardAndUndoesItAtItsEnd) {
    const double income = IncomeMultiplier();
    // Started directly with magnitude 4 for 20 seconds, without an offer, so no draw decides the
    // numbers checked below.
    Boosts().ActivateBoost(BoostType::Income, 4, 20);
    EXPECT_EQ(Boosts().State(), BoostState::Active);
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), 4 * income);
    EXPECT_TRUE(Boosts().boostTimer->GetGameObject()->ActiveSelf());
    // Most of the time passes in the background: the boost ends with the clock, not the frames.
    clock->Advance(TimeSpan::FromSeconds(21));
    Step();
    EXPECT_EQ(Boosts().State(), BoostState::Waiting);
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), income);
    EXPECT_FALSE(Boosts().boostTimer->GetGameObject()->ActiveSelf());

    // Merge levels are whole numbers: 2.7 is cut to 2, not rounded to 3.
    Boosts().ActivateBoost(BoostType::Merge, 2.7f, 10);
    EXPECT_EQ(SceneBoard::MergeBoost(), 2);
    Pass(10.5, 0.25f);
    EXPECT_EQ(SceneBoard::MergeBoost(), 0);
    const double wait = (Boosts().NextBoostTime() - engine::Clock::ResistantNow()).TotalSeconds();
    // The new wait starts when the boost ends at about 10 seconds, so part of it has passed by
    // now. The lower bound allows a second for that.
    EXPECT_GE(wait, BoostController::ShortestWait - 1);
    EXPECT_LE(wait, BoostController::LongestWait);
}

TEST_F(BoostControllerTest, WithoutAnAdvertEveryActivationIsPlainAndTheCountdownFalls) {
    for (int i = 0; i < 4; ++i) {
        OfferBoost(BoostType::Level);
        Boosts().OpenBoostScreen();
        Boosts().PressActivate();
        EXPECT_EQ(Boosts().State(), BoostState::Active);
        EXPECT_FALSE(Boosts().superScreen->IsOpen());
        RunOut();
    }
    // The countdown starts at 2 and falls by one with each activation, without stopping at zero:
    // 2, 1, 0, -1, -2. Reaching zero makes no super offer while no advert is ready.
    EXPECT_EQ(Boosts().SuperCountdown(), -2);
    EXPECT_EQ(Stat("boosts"), 4);
    EXPECT_EQ(Stat("superBoosts"), 0);
    EXPECT_TRUE(BoostEvents().empty());
}

// A second tap while the offer screen closes starts no second run and no second count.
TEST_F(BoostControllerTest, OnlyTheOfferedBoostIsActivated) {
    OfferBoost(BoostType::Income);
    Boosts().PressActivate();
    Boosts().PressActivate();
    EXPECT_EQ(Stat("boosts"), 1);
    // Only the first press counts: the countdown goes from 2 to 1 and not on to 0.
    EXPECT_EQ(Boosts().SuperCountdown(), 1);
}

TEST_F(BoostControllerTest, WithAdvertsRemovedTheThirdActivationOffersTheSuperBoostFree) {
    // With adverts removed the super offer needs no loaded advert, so this test runs without the
    // scripted SDK.
    AdvertManager::SetManualRemoveAds(true);
    // Two plain rounds bring the countdown from 2 to 1 and then to 0. The third activation then
    // opens the super screen instead of running the boost.
    for (int countdown : {1, 0}) {
        OfferBoost(BoostType::Income);
        Boosts().PressActivate();
        EXPECT_EQ(Boosts().SuperCountdown(), countdown);
        RunOut();
    }
    OfferBoost(BoostType::Income);
    Boosts().OpenBoostScreen();
    engine::Random::QueueInts({1});
    Boosts().PressActivate();
    EXPECT_TRUE(Boosts().AdOffered());
    EXPECT_FALSE(Boosts().boostScreen->IsOpen());
    EXPECT_TRUE(Boosts().superScreen->IsOpen());
    // Making the offer starts the count over, before the player has taken or skipped it.
    EXPECT_EQ(Boosts().SuperCountdown(), 1);
    const Boost super = Boosts().GetSuperBoost(BoostType::Income);
    EXPECT_EQ(Boosts().superText->text,
              BoostController::FormatBoostText(BoostType::Income, super.boostData.magnitude, super.boostData.time));
    // Read before the run, since the super magnitude multiplies whatever income the board has at
    // that time.
    const double income = IncomeMultiplier();
    Boosts().RunSuperBoost();
    // The boost is active at once, with no frame in between, because there is no advert to wait
    // for.
    EXPECT_EQ(Boosts().State(), BoostState::Active);
    EXPECT_FALSE(Boosts().superScreen->IsOpen());
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), super.boostData.magnitude * income);
    EXPECT_EQ(Stat("superBoosts"), 1);
    // A super run counts as a boost as well: two plain runs and this one make 3.
    EXPECT_EQ(Stat("boosts"), 3);
    EXPECT_TRUE(BoostEvents().empty());
}

TEST_F(BoostControllerTest, SkippingAFreeSuperOfferRunsThePlainBoostWithoutAnEvent) {
    AdvertManager::SetManualRemoveAds(true);
    // Stands in for the two plain rounds, so the first activation already brings the super offer.
    StoreCountdown(0);
    OfferBoost(BoostType::Level);
    Boosts().PressActivate();
    ASSERT_TRUE(Boosts().superScreen->IsOpen());
    // Skipping does not lose the offered boost: its plain form starts and the super count stays at
    // 0.
    Boosts().SkipSuper();
    EXPECT_EQ(Boosts().State(), BoostState::Active);
    EXPECT_EQ(Stat("superBoosts"), 0);
    EXPECT_TRUE(BoostEvents().empty());
}

TEST_F(BoostControllerTest, OfferTextsUseTheSingularForOneLevel) {
    struct Case {
        BoostType type;
        float magnitude;
        float duration;
        const char* text;
    };
    // Whole magnitudes and times print without decimals, others with them, as in 4x and 12.5 s.
    // Level and Merge have their own wording for exactly 1. The value 7 lies outside the enum and
    // gets the general text.
    const Case cases[] = {
        {BoostType::Level, 1, 30, "Forge items 1 level higher for 30 s!"},
        {BoostType::Level, 2, 20, "Forge items with a +2 level bonus for 20 s!"},
        {BoostType::Speed, 1.5f, 30, "Forge 1.5x faster for 30 s!"},
        {BoostType::Income, 4, 12.5f, "Earn 4x gold for 12.5 s!"},
        {BoostType::Merge, 1, 20, "Merges give items 1 extra level for 20 s!"},
        {BoostType::Merge, 3, 45, "Merges give a +3 level bonus for 45 s!"},
        {static_cast<BoostType>(7), 2, 20, "Activate a boost!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoostController::FormatBoostText(c.type, c.magnitude, c.duration), c.text) << c.text;
}

TEST_F(BoostControllerTest, ARestartBeginsWaitingWithANormalBoard) {
    const double income = IncomeMultiplier();
    OfferBoost(BoostType::Income);
    Boosts().PressActivate();
    // The restart comes while the boost is running. The run is not resumed and the board is back
    // at its normal income, but the super countdown was saved and stays at 1.
    Restart();
    EXPECT_EQ(Boosts().State(), BoostState::Waiting);
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), income);
    EXPECT_EQ(Boosts().SuperCountdown(), 1);
}

// What the window does: the button that slid in opens the offer, whose button activates it.
TEST_F(BoostControllerTest, TheOfferIsTakenWithTaps) {
    OfferBoost(BoostType::Income);
    // Goes through the button on the screen instead of calling OpenBoostScreen, so the wiring of
    // the button is tested too.
    Tap(*Boosts().boostButton);
    ASSERT_TRUE(Boosts().boostScreen->IsOpen());
    StepFrames(30);
    Tap(*Boosts().boostScreen->GetGameObject()->Find("Activate"));
    EXPECT_EQ(Boosts().State(), BoostState::Active);
    EXPECT_FALSE(Boosts().boostButton->ActiveSelf());
}

// The super offer through a real advert service over the scripted SDK.
class BoostAdvertTest : public BoostControllerTest {
protected:
    // The order matters. The scripted SDK is put in place before consent is given, then the
    // auto-cache delay has to pass before an advert is loaded. The countdown is set to 0 last, so
    // the first activation makes the super offer. The base class has already been built here, and
    // the member fake is initialised before this body runs although it is declared below it.
    BoostAdvertTest() {
        platform::adverts::AdsMediation::Use(fake);
        Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true);
        StepFrames(2);
        AdvanceSeconds(AdvertManager::AutoCacheStartDelay);
        StepFrames(2);
        StoreCountdown(0);
    }
    void OfferSuper(BoostType type) {
        OfferBoost(type);
        Boosts().PressActivate();
        ASSERT_TRUE(Boosts().superScreen->IsOpen());
    }

    std::shared_ptr<FakeAdsMediation> fake = std::make_shared<FakeAdsMediation>();
};

TEST_F(BoostAdvertTest, SpeedIsDrawnAgainWhenASuperOfferIsPossible) {
    ASSERT_TRUE(BoostController::AdIsLoaded());
    // Speed comes first and is rejected because an advert is ready, so the second value, Level, is
    // the result. Without an advert the same first draw would have been kept.
    engine::Random::QueueInts({1, 0});
    EXPECT_EQ(Boosts().GetRandomBoost().boostType, BoostType::Level);
}

TEST_F(BoostAdvertTest, AWatchedSuperAdvertGrantsTheSuperBoostAndItsEvents) {
    OfferSuper(BoostType::Income);
    Boosts().RunSuperBoost();
    // Asking for the advert grants nothing yet. The boost starts only when the reward arrives
    // during the following frames.
    EXPECT_EQ(Boosts().State(), BoostState::Available);
    StepFrames(3);
    EXPECT_EQ(Boosts().State(), BoostState::Active);
    EXPECT_FALSE(Boosts().superScreen->IsOpen());
    EXPECT_EQ(Stat("superBoosts"), 1);
    EXPECT_EQ(BoostEvents(), (std::vector<std::string>{"Boosts:AdWatched:Income", "WatchAd:Super_Boost"}));
}

TEST_F(BoostAdvertTest, ACancelledSuperAdvertLeavesTheOfferOpenAndSkippingIsReported) {
    // The advert closes without giving its reward. The result must be queued before RunSuperBoost
    // shows the advert.
    fake->QueueShow(RewardedUnit, FakeAdsMediation::Show::HiddenOnly);
    OfferSuper(BoostType::Level);
    Boosts().RunSuperBoost();
    StepFrames(3);
    EXPECT_EQ(Boosts().State(), BoostState::Available);
    EXPECT_TRUE(Boosts().superScreen->IsOpen());
    // After the cancelled advert the player can still decline, which starts the plain boost and
    // sends the skip event. The advert that gave no reward sends no event of its own.
    Boosts().SkipSuper();
    EXPECT_EQ(Boosts().State(), BoostState::Active);
    EXPECT_EQ(Stat("superBoosts"), 0);
    EXPECT_EQ(BoostEvents(), std::vector<std::string>{"Boosts:AdSkipped:Level"});
}

TEST_F(BoostAdvertTest, ASuperAdvertWatchedAfterTheControllerIsGoneGrantsNothing) {
    OfferSuper(BoostType::Income);
    const double income = IncomeMultiplier();
    Boosts().RunSuperBoost();
    // Destroyed between the request and the reward, so the advert's answer finds no controller. It
    // must then leave the board and the statistics alone and only write a log line.
    engine::Destroy(Boosts().GetGameObject());
    StepFrames(3);
    EXPECT_TRUE(LogContains("the super boost advert was watched after its offer was gone"));
    EXPECT_EQ(Stat("superBoosts"), 0);
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), income);
    EXPECT_TRUE(BoostEvents().empty());
}

}  // namespace
