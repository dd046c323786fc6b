// Offline progress on the game scene: the returns that offer the away screen, the cap on paid
// time, clocks moved back or far ahead, offline merges, and the away screen's choices.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/NewItemDisplay.h"
#include "game/board/TimeSinceAwayHandler.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/GiftManager.h"
#include "game/progression/SoulGemMenu.h"
#include "game/screens/BasicSplashScreen.h"
#include "game/screens/SimpleTutorial.h"
#include "game/screens/UIScreen.h"
#include "support/game/board/BoardPlayTest.h"

namespace {

using testing_support::BoardPlayTest;
using Vorn::Adverts::AdvertManager;

constexpr double Hour = 3600;
// The share of income paid for time away, in the single precision it is kept in.
constexpr double OfflineShare = static_cast<double>(0.1f);

// A player past the tutorial with items of levels 0, 1 and 2 (55 gold a second).
class OfflineProgressTest : public BoardPlayTest {
protected:
    OfflineProgressTest() {
        SimpleTutorial::Instance()->Complete();
        PutItems({0, 1, 2});
    }

    void ReturnAfter(double seconds) {
        ComeBackAfterSeconds(seconds);
        AdvanceSeconds(0.6);  // the away screen's wait before it opens
    }
    TimeSinceAwayHandler& Away() const { return *TimeSinceAwayHandler::Instance(); }
    static std::string TripleCostText() { return std::to_string(static_cast<int>(TimeSinceAwayHandler::TripleCost)); }
    bool AwayScreenOpen() const { return Away().screen->IsOpen(); }
    void SetGems(double gems) { Wallet().AddCurrency(Currency::Gems, gems - Wallet().currentGems); }
    // Opens the screen for `amount` on the running game and lets it open.
    void Offer(double amount) {
        Away().OpenMenu(amount, false);
        AdvanceSeconds(0.6);
    }
};

TEST_F(OfflineProgressTest, ThreeMinutesLessASecondAwayOpensOnlyTheSplash) {
    ReturnAfter(179);
    EXPECT_FALSE(Away().IsOpening());
    EXPECT_FALSE(AwayScreenOpen());
    EXPECT_EQ(BasicSplashScreen::Instance()->TimesOpened(), 1);
    EXPECT_TRUE(LogContains("Away for 179 seconds"));
}

// One item came from the forge while away: 60 gold a second, a tenth of it for 180 s.
TEST_F(OfflineProgressTest, ThreeMinutesAwayOffersTheGoldOfThatTime) {
    ReturnAfter(180);
    EXPECT_TRUE(AwayScreenOpen());
    EXPECT_DOUBLE_EQ(Away().Amount(), 60 * 180 * OfflineShare);
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 2, 0, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(GiftManager::Instance()->TimesHurried(), 1);
    EXPECT_EQ(BasicSplashScreen::Instance()->TimesOpened(), 1);
}

// The forge filled the nine free slots; only four of the ten hours are paid.
TEST_F(OfflineProgressTest, TenHoursAwayPayTheFourHourCap) {
    ReturnAfter(10 * Hour);
    EXPECT_DOUBLE_EQ(Away().Amount(), 100 * 4 * Hour * OfflineShare);
    EXPECT_TRUE(LogContains("Cycles: 0"));
}

TEST_F(OfflineProgressTest, AClockMovedBackGrantsNothing) {
    ReturnAfter(-24 * Hour);
    EXPECT_FALSE(Away().IsOpening());
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(LogContains("Away for -86400 seconds"));
    EXPECT_DOUBLE_EQ(Board().GetEarnings(-24 * Hour), 0);
}

TEST_F(OfflineProgressTest, AClockMovedTenYearsAheadGivesABoundedReturn) {
    ReturnAfter(10 * 365.25 * 24 * Hour);
    EXPECT_DOUBLE_EQ(Away().Amount(), 100 * 4 * Hour * OfflineShare);
    // The same with automatic merging for all of that time: the board saturates, quickly.
    Board().SetAutoMergeTime(1e9f);
    PutItems({});
    const auto started = std::chrono::steady_clock::now();
    Board().HandleReturnToShop(engine::Clock::ResistantNow() - engine::TimeSpan::FromDays(3653));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    for (int i = 0; i < SlotCount; ++i) EXPECT_TRUE(Tile(i).IsActive()) << i;
    EXPECT_EQ(Board().HighestReached(), LadderLength - 1);
}

// An hour with ten minutes of automatic merging: 36 items and 4 instant merges. The first
// cycle fills the board and merges four times, highest pairs first; the second fills the gaps
// and ends there, as no merges are left.
TEST_F(OfflineProgressTest, OfflineMergesFillMergeAndFillAgain) {
    PutItems({});
    Board().SetAutoMergeTime(10);
    Board().HandleReturnToShop(engine::Clock::ResistantNow() - engine::TimeSpan::FromHours(1));
    EXPECT_EQ(Levels(), (std::vector<int>{2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Board().HighestReached(), 2);
    ASSERT_FALSE(Board().newItemScreen->Shown().empty());
    EXPECT_EQ(Board().newItemScreen->Shown().back().itemName, "weaponDravo item 2");
}

TEST_F(OfflineProgressTest, OfflineMergesCanBeSwitchedOff) {
    PutItems({});
    Board().SetAutoMergeTime(10);
    Board().SetMergeOffline(false);
    Board().HandleReturnToShop(engine::Clock::ResistantNow() - engine::TimeSpan::FromHours(1));
    EXPECT_EQ(Levels(), std::vector<int>(SlotCount, 0));
}

TEST_F(OfflineProgressTest, TheStoredCapReadsAtLeastFourHours) {
    Board().IncreaseOfflineTime(-1);
    ReturnAfter(1);
    EXPECT_EQ(Board().offlineMaxTime, 4);
    Board().IncreaseOfflineTime(2);
    ReturnAfter(1);
    EXPECT_EQ(Board().offlineMaxTime, 6);
    std::vector<Notification> reminders;
    Board().CompileNotifications(reminders);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].metaIndex, 5);
    EXPECT_EQ(reminders[0].seconds, 6 * 3600);
}

TEST_F(OfflineProgressTest, ALargerAmountReplacesTheOfferAndASmallerOneIsIgnored) {
    Offer(100);
    Away().OpenMenu(50, false);
    EXPECT_DOUBLE_EQ(Away().Amount(), 100);
    Away().ProcessDoubleEarnings();
    EXPECT_DOUBLE_EQ(Away().Amount(), 200);
    EXPECT_TRUE(Away().AdWatched());
    Away().OpenMenu(300, false);
    EXPECT_DOUBLE_EQ(Away().Amount(), 300);
    EXPECT_FALSE(Away().AdWatched());
}

TEST_F(OfflineProgressTest, TriplingWithExactlyFifteenGemsLeavesNone) {
    SetGems(15);
    Offer(100);
    EXPECT_TRUE(Away().tripleButton->interactable);
    // The button says what tripling costs.
    EXPECT_EQ(Away().tripleText->text, "Triple it for " + TripleCostText() + " gems");
    int effects = 0;
    auto counted = Wallet().onAddGoldSpecial.Subscribe([&effects] { ++effects; });
    Away().TripleEarnings();
    EXPECT_EQ(Wallet().currentGems, 0);
    EXPECT_DOUBLE_EQ(Away().Amount(), 300);
    EXPECT_TRUE(Away().collectButton->ActiveSelf());
    EXPECT_FALSE(Away().tripleButton->GetGameObject()->ActiveSelf());
    const double gold = Wallet().currentGold;
    Away().Collect();
    EXPECT_DOUBLE_EQ(Wallet().currentGold - gold, 300);
    EXPECT_EQ(effects, 1);
    EXPECT_FALSE(Away().IsOpening());
}

// The collect button stays on screen while the screen closes: a second tap must not pay again.
TEST_F(OfflineProgressTest, CollectingTwicePaysTheOfferOnce) {
    Offer(100);
    const double gold = Wallet().currentGold;
    Away().Collect();
    Away().Collect();
    EXPECT_DOUBLE_EQ(Wallet().currentGold - gold, 100);
}

// So is the triple button: gems spent then would buy nothing.
TEST_F(OfflineProgressTest, TriplingAfterCollectingSpendsNoGems) {
    SetGems(20);
    Offer(100);
    Away().Collect();
    Away().TripleEarnings();
    EXPECT_EQ(Wallet().currentGems, 20);
}

TEST_F(OfflineProgressTest, FewerThanFifteenGemsCannotTriple) {
    SetGems(14);
    Offer(100);
    EXPECT_FALSE(Away().tripleButton->interactable);
    // A button that cannot be pressed says why.
    EXPECT_EQ(Away().tripleText->text, "Tripling needs " + TripleCostText() + " gems");
    Away().TripleEarnings();
    EXPECT_DOUBLE_EQ(Away().Amount(), 100);
    EXPECT_EQ(Wallet().currentGems, 14);
}

TEST_F(OfflineProgressTest, WithoutAnAdvertTheDoubleButtonWaitsAndDoesNothing) {
    Offer(100);
    EXPECT_TRUE(Away().spinner->ActiveSelf());
    EXPECT_FALSE(Away().adButtonWatchText->ActiveSelf());
    Away().DoubleUp();
    EXPECT_DOUBLE_EQ(Away().Amount(), 100);
    const double gold = Wallet().currentGold;
    Away().Collect();
    EXPECT_DOUBLE_EQ(Wallet().currentGold - gold, 100);
}

TEST_F(OfflineProgressTest, WithAdvertsRemovedDoublingIsGrantedAtOnce) {
    Offer(100);
    AdvertManager::SetManualRemoveAds(true);
    Step();
    EXPECT_FALSE(Away().spinner->ActiveSelf());
    Away().DoubleUp();
    EXPECT_DOUBLE_EQ(Away().Amount(), 200);
    EXPECT_TRUE(Away().collectButton->ActiveSelf());
}

TEST_F(OfflineProgressTest, NoAwayScreenBeforeTheTutorialIsComplete) {
    engine::PlayerPrefs::DeleteKey(SimpleTutorial::CompleteKey);
    ReturnAfter(Hour);
    EXPECT_FALSE(Away().IsOpening());
}

// The offer stands until it is collected: the back key leaves it open, a later return of the
// same run raises it on screen, and collecting pays what was shown.
TEST_F(OfflineProgressTest, TheBackKeyLeavesTheOfferOpenUntilItIsCollected) {
    ReturnAfter(Hour);
    ASSERT_TRUE(AwayScreenOpen());
    const double firstOffer = Away().Amount();
    PressBack();
    AdvanceSeconds(UIScreen::CloseDelay + 0.1);
    EXPECT_TRUE(AwayScreenOpen());
    EXPECT_TRUE(Away().screen->GetGameObject()->ActiveSelf());

    GoToBackground();
    clock->Advance(engine::TimeSpan::FromHours(2));
    ComeBack();
    AdvanceSeconds(0.6);
    ASSERT_TRUE(AwayScreenOpen());
    const double raised = Away().Amount();
    EXPECT_GT(raised, firstOffer);
    EXPECT_EQ(Away().earnedText->text, CurrencyController::FormatToString(raised));

    const double gold = Wallet().currentGold;
    Away().orText->GetComponent<engine::Button>()->Press();
    EXPECT_DOUBLE_EQ(Wallet().currentGold - gold, raised);
    EXPECT_FALSE(AwayScreenOpen());
    EXPECT_FALSE(Away().IsOpening());
}

// A prestige reset that stops the opening drops that amount; the next return opens again.
TEST_F(OfflineProgressTest, AResetThatStopsTheOpeningLetsTheNextReturnOpen) {
    Away().OpenMenu(100, false);
    SoulGemMenu::resetting() = true;
    AdvanceSeconds(0.6);
    EXPECT_FALSE(AwayScreenOpen());
    EXPECT_FALSE(Away().IsOpening());
    SoulGemMenu::resetting() = false;
    Offer(40);
    EXPECT_TRUE(AwayScreenOpen());
    EXPECT_DOUBLE_EQ(Away().Amount(), 40);
}

}  // namespace
