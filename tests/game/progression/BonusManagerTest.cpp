// The bonus screen in the game scene: the grants with adverts removed and through the scripted
// advert SDK, their stored ends across restarts, bad stored ends, and the nudge.
#include "game/progression/BonusManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/privacy/GDPRManager.h"
#include "game/board/BoardBoosts.h"
#include "game/board/TileBoard.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/save/SaveManager.h"
#include "game/screens/UIManager.h"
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

constexpr const char* RewardedUnit = "7f3a9c21d4e8b605";

// Runs the bonus screen on a playable board with adverts removed, so that a grant takes effect
// within the call and a test can check it on the next line. BonusAdvertTest undoes this to go
// through the advert service.
class BonusManagerTest : public testing_support::BoardPlayTest {
protected:
    BonusManagerTest() { AdvertManager::SetManualRemoveAds(true); }

    BonusManager& Bonuses() const { return *BonusManager::Instance(); }
    static double IncomeMultiplier() { return TileBoard::Find()->IncomeMultiplier(); }
    // A level below 0 marks an empty cell, so only levels from 0 up count as items.
    int ItemsOnBoard() const {
        const std::vector<int> levels = Levels();
        return static_cast<int>(std::count_if(levels.begin(), levels.end(), [](int level) { return level >= 0; }));
    }
    static bool Sent(const std::string& event) {
        const std::vector<std::string>& sent = AnalyticsHelper::Sent();
        return std::find(sent.begin(), sent.end(), event) != sent.end();
    }
    static std::string TextOf(const engine::Text* text) { return text ? text->text : "(none)"; }
    // Game time that moves the clock with it, a second a frame.
    void PassSeconds(double seconds) { Pass(seconds, 1.0f / 3.0f); }
    // The removal of adverts is set again after the restart, so that grants made afterwards still
    // skip the advert.
    void StartAgainAfter(TimeSpan away) {
        ComeBackAfter(away);
        AdvertManager::SetManualRemoveAds(true);
    }
    // Writes to the same key and save file that the bonuses use, so the next restart reads the
    // text as if a grant had stored it.
    void StoreDoubleEnd(const std::string& text) const {
        SaveManager::SetString("doubleTime", text, Bonuses().saveDoubleTime);
    }
    static bool Nudged() {
        return UIManager::Instance()->GetGameObject()->Find("BonusButton/BonusNudge")->ActiveSelf();
    }
};

TEST_F(BonusManagerTest, WithAdvertsRemovedEachBonusIsGrantedAtOnceWithoutEvents) {
    // The board is emptied first, so that the number of items after the fill is exactly what the
    // fill added.
    PutItems({});
    const double income = IncomeMultiplier();
    Bonuses().OpenMenu();
    Bonuses().Fill();
    EXPECT_EQ(ItemsOnBoard(), BonusManager::FillCount);
    EXPECT_EQ(TextOf(Bonuses().fillCooldown), "10:00");
    EXPECT_FALSE(Bonuses().fillButton->interactable);
    // One fill a cooldown, whatever calls it.
    PutItems({});
    Bonuses().Fill();
    // The board was cleared again before this second call, so there was room for items; the
    // running cooldown is what stopped it.
    EXPECT_EQ(ItemsOnBoard(), 0);
    Bonuses().AutoMerge();
    EXPECT_TRUE(Bonuses().IsAutoMerging());
    EXPECT_TRUE(Bonuses().mergeNotification->ActiveSelf());
    // The free grant runs for five minutes, while the one bought with gems runs for ten.
    EXPECT_EQ(TextOf(Bonuses().mergeTime), "05:00");
    Bonuses().Double();
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), 2 * income);
    EXPECT_EQ(TextOf(Bonuses().doubleNotText), "15:00");
    EXPECT_TRUE(Bonuses().IsAnyBonusActive());
    // With a start position of 0, rfind matches only at the beginning of the text, so this asserts
    // that no event starts with "WatchAd:".
    for (const std::string& event : AnalyticsHelper::Sent()) EXPECT_EQ(event.rfind("WatchAd:", 0), std::string::npos);
}

TEST_F(BonusManagerTest, ARestartRestoresEachBonusFromItsStoredEnd) {
    const double income = IncomeMultiplier();
    // The fill's cooldown ends after 10 minutes and the double income after 15. The restarts below
    // come at 5, 10 and 16 minutes: both run at first, then only the double income, then neither.
    Bonuses().Fill();
    Bonuses().Double();
    StartAgainAfter(TimeSpan::FromMinutes(5));
    EXPECT_TRUE(Bonuses().IsFillCoolingDown());
    EXPECT_FALSE(Bonuses().fillButton->interactable);
    EXPECT_EQ(TextOf(Bonuses().fillCooldown), "05:00");
    EXPECT_TRUE(Bonuses().IsDoubleActive());
    EXPECT_FALSE(Bonuses().doubleButton->interactable);
    EXPECT_EQ(TextOf(Bonuses().doubleTime), "10:00");
    EXPECT_TRUE(Bonuses().doubleNotification->ActiveSelf());
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), 2 * income);

    // The fill's end was stored at the grant: ten minutes after it the button is back.
    StartAgainAfter(TimeSpan::FromMinutes(5));
    EXPECT_FALSE(Bonuses().IsFillCoolingDown());
    EXPECT_EQ(TextOf(Bonuses().fillCooldown), "");
    Bonuses().OpenMenu();
    EXPECT_TRUE(Bonuses().fillButton->interactable);
    EXPECT_TRUE(Bonuses().IsDoubleActive());

    StartAgainAfter(TimeSpan::FromMinutes(6));
    EXPECT_FALSE(Bonuses().IsDoubleActive());
    EXPECT_FALSE(Bonuses().doubleNotification->ActiveSelf());
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), income);
}

TEST_F(BonusManagerTest, DoubleIncomeStacksAndEndsWhileTheGameRuns) {
    const double income = IncomeMultiplier();
    // The time is taken before the grants, so that the expected end can be worked out from it: two
    // grants of 15 minutes give 30.
    const engine::DateTime start = engine::Clock::ResistantNow();
    Bonuses().Double();
    Bonuses().Double();
    EXPECT_EQ(Bonuses().DoubleUpTime(), start + TimeSpan::FromMinutes(30));
    // The jump leaves two seconds of the 30 minutes. The seconds after it are passed frame by
    // frame, so the countdown is seen at 00:01 and then running out while the game updates, not at
    // a restart.
    clock->Advance(TimeSpan::FromMinutes(29) + TimeSpan::FromSeconds(58));
    PassSeconds(1);
    EXPECT_EQ(TextOf(Bonuses().doubleTime), "00:01");
    PassSeconds(2);
    EXPECT_FALSE(Bonuses().IsDoubleActive());
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), income);
    EXPECT_TRUE(Bonuses().doubleButton->interactable);
    EXPECT_FALSE(Bonuses().bonusParticles->IsPlaying());

    // After it ran out, a grant starts fifteen minutes from now.
    Bonuses().Double();
    // A new grant extends only an end that still lies ahead. Adding to the old one would cost the
    // player the time that has passed since it.
    EXPECT_EQ(Bonuses().DoubleUpTime(), engine::Clock::ResistantNow() + TimeSpan::FromMinutes(15));
}

TEST_F(BonusManagerTest, StoredEndsThatCannotBeTrueCountAsEnded) {
    const double income = IncomeMultiplier();
    // The first text can't be read as a time. The second can, but it is further ahead than double
    // income can last, and that is the case which leaves the log line checked below.
    for (const char* stored : {"soon", "2031:1:1:0:0:0"}) {
        StoreDoubleEnd(stored);
        // A restart with no time away makes the bonuses read the stored text again without any of
        // them running out.
        StartAgainAfter(TimeSpan::Zero());
        EXPECT_FALSE(Bonuses().IsDoubleActive()) << stored;
        EXPECT_DOUBLE_EQ(IncomeMultiplier(), income) << stored;
    }
    EXPECT_TRUE(LogContains("the stored end of double income lies further ahead than it can run"));
}

// The wall clock at start plus monotonic time: a clock set back makes a stored end look far off.
TEST_F(BonusManagerTest, AClockMovedBackEndsTheRunningBonuses) {
    Bonuses().Fill();
    Bonuses().Double();
    // The fill's end was ten minutes ahead; with the clock an hour back it appears to be 70
    // minutes ahead. That is more than a cooldown can last, so it counts as ended and the player
    // is not locked out for the extra hour.
    StartAgainAfter(-TimeSpan::FromHours(1));
    EXPECT_FALSE(Bonuses().IsFillCoolingDown());
    EXPECT_FALSE(Bonuses().IsDoubleActive());
    Bonuses().OpenMenu();
    EXPECT_TRUE(Bonuses().fillButton->interactable);
}

TEST_F(BonusManagerTest, TheNudgeWaitsThirtySecondsAndOnlyWhileNothingRuns) {
    EXPECT_FALSE(Nudged());
    // One second over the thirty-second wait. UpdateNotification is called directly here, since
    // the timer would not turn the nudge on until later.
    PassSeconds(31);
    Bonuses().UpdateNotification();
    EXPECT_TRUE(Nudged());
    Bonuses().Double();
    // A grant hides the nudge at once, without another call to UpdateNotification.
    EXPECT_FALSE(Nudged());

    // A fresh start: the 60-second timer turns the nudge on when nothing runs.
    StartAgainAfter(TimeSpan::FromHours(2));
    PassSeconds(59);
    EXPECT_FALSE(Nudged());
    PassSeconds(2);
    EXPECT_TRUE(Nudged());
}

TEST_F(BonusManagerTest, AutomaticMergingIsBoughtOnceWithFifteenGems) {
    // Adding the difference sets the balance to exactly 20, whatever the wallet held before, so
    // the purchase must leave 5.
    Wallet().AddCurrency(Currency::Gems, 20 - Wallet().currentGems);
    Bonuses().OpenMenu();
    EXPECT_TRUE(Bonuses().autoMergeGems->interactable);
    Bonuses().BuyAutoMerge();
    EXPECT_DOUBLE_EQ(Wallet().currentGems, 5);
    EXPECT_TRUE(Bonuses().IsAutoMerging());
    EXPECT_EQ(TextOf(Bonuses().mergeTime), "10:00");
    EXPECT_FALSE(Bonuses().autoMergeGems->interactable);
    // A running merge takes no gems: they would buy nothing.
    Wallet().AddCurrency(Currency::Gems, 10);
    Bonuses().BuyAutoMerge();
    EXPECT_DOUBLE_EQ(Wallet().currentGems, 15);
}

TEST_F(BonusManagerTest, TooFewGemsBuyNoAutomaticMerging) {
    // One gem short of the price, to check the limit itself. The balance must stay whole, with no
    // part payment taken.
    Wallet().AddCurrency(Currency::Gems, 14 - Wallet().currentGems);
    Bonuses().BuyAutoMerge();
    EXPECT_FALSE(Bonuses().IsAutoMerging());
    EXPECT_DOUBLE_EQ(Wallet().currentGems, 14);
}

TEST_F(BonusManagerTest, TheDoubleIncomeParticlesStayStillOnALowQualityBoard) {
    Bonuses().Double();
    EXPECT_TRUE(Bonuses().bonusParticles->IsPlaying());
    StartAgainAfter(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Bonuses().bonusParticles->IsPlaying());
    // The power saver is switched on before the restart, so that the board starts in low quality.
    // Only two of the fifteen minutes have passed by then, so the double income is still running
    // and the still particles can't be put down to its end.
    SceneBoard::SetPowerSaver(true);
    StartAgainAfter(TimeSpan::FromMinutes(1));
    // Without this check the test could pass for the wrong reason if the setting did not reach the
    // board.
    ASSERT_TRUE(BoardBoosts::Find()->LowQuality());
    EXPECT_TRUE(Bonuses().IsDoubleActive());
    EXPECT_FALSE(Bonuses().bonusParticles->IsPlaying());
}

// What the window does: the HUD button opens the screen, and its buttons take the taps.
TEST_F(BonusManagerTest, TheHudButtonOpensTheScreenWhoseButtonsGrant) {
    Tap(*UIManager::Instance()->GetGameObject()->Find("BonusButton"));
    ASSERT_TRUE(Bonuses().bonusScreen->IsOpen());
    // Gives the opened screen some frames before its buttons are tapped.
    StepFrames(30);
    Tap(*Bonuses().doubleButton->GetGameObject());
    EXPECT_TRUE(Bonuses().IsDoubleActive());
    Tap(*Bonuses().fillButton->GetGameObject());
    EXPECT_TRUE(Bonuses().IsFillCoolingDown());
    Tap(*Bonuses().autoMergeButton->GetGameObject());
    EXPECT_TRUE(Bonuses().IsAutoMerging());
}

// The bonuses through a real advert service over the scripted SDK.
class BonusAdvertTest : public BonusManagerTest {
protected:
    // The base constructor has already removed adverts, so that is undone first. The scripted SDK
    // is put in place before consent is given, so the service has the fake to work with when it
    // starts up.
    BonusAdvertTest() {
        AdvertManager::SetManualRemoveAds(false);
        platform::adverts::AdsMediation::Use(fake);
        Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true);
        StepFrames(2);
        // Adverts are first loaded after this delay. Without the wait, a test could ask for an
        // advert before one is ready.
        AdvanceSeconds(AdvertManager::AutoCacheStartDelay);
        StepFrames(2);
    }

    // Its initialiser runs before the constructor body, so the object exists when it is handed
    // over. The shared pointer lets the test go on scripting the same object that the service
    // uses.
    std::shared_ptr<FakeAdsMediation> fake = std::make_shared<FakeAdsMediation>();
};

TEST_F(BonusAdvertTest, TheFillEventGoesOutWhenTheAdvertIsAskedForEvenIfItIsClosedEarly) {
    PutItems({});
    // The show is scripted before Fill asks for it: the advert closes without ever reporting a
    // reward.
    fake->QueueShow(RewardedUnit, FakeAdsMediation::Show::HiddenOnly);
    Bonuses().Fill();
    EXPECT_TRUE(Sent("WatchAd:Bonus_Fill"));
    // The advert plays out over the next frames, so the absence of a grant means something only
    // after them. The event, by contrast, was already sent inside the call.
    StepFrames(3);
    EXPECT_EQ(ItemsOnBoard(), 0);
    EXPECT_FALSE(Bonuses().IsFillCoolingDown());
}

TEST_F(BonusAdvertTest, DoubleIncomeAndItsEventFollowAFullView) {
    const double income = IncomeMultiplier();
    Bonuses().Double();
    // Unlike the fill, double income sends its event together with the grant, so neither may be
    // seen until the advert has been watched.
    EXPECT_FALSE(Sent("WatchAd:Bonus_Double"));
    EXPECT_FALSE(Bonuses().IsDoubleActive());
    StepFrames(3);
    EXPECT_TRUE(Sent("WatchAd:Bonus_Double"));
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), 2 * income);
}

TEST_F(BonusAdvertTest, AnAdvertWatchedAfterTheBonusesAreGoneGrantsNothing) {
    const double income = IncomeMultiplier();
    Bonuses().Double();
    // The bonuses go away between the request and the advert's answer, which arrives in the frames
    // stepped below. The callback must notice this and not use the destroyed object.
    engine::Destroy(Bonuses().GetGameObject());
    StepFrames(3);
    EXPECT_TRUE(LogContains("was watched after the bonus screen was gone; nothing is granted"));
    EXPECT_FALSE(Sent("WatchAd:Bonus_Double"));
    // The income is compared as well, because the board outlives the bonus screen and could still
    // have been doubled.
    EXPECT_DOUBLE_EQ(IncomeMultiplier(), income);
}

}  // namespace
