/*
 * Tests the gem store in the upgrade scene: its reference time, the pop-up and purchases,
 * scrolling and its texts. The reference time is fixed once at the first start and saved, and
 * later elapsed hours are counted from it. Select prepares the pop-up from the gems and income of
 * that moment, and Purchase takes the gems and grants the item. The wallet and income are set
 * directly, so prices and gold amounts can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/time/FakeClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/privacy/GDPRManager.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/BoardEarnings.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveManager.h"
#include "game/screens/UIScreen.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/progression/UpgradeSceneTest.h"

namespace {

using engine::TimeSpan;
using testing_support::FirstStart;
using testing_support::SceneBoard;

// The store counts from a day after the first start, so nothing has elapsed during the first 24
// hours.
const engine::DateTime ReferenceTime = FirstStart + TimeSpan::FromHours(24);

class EpicUpgradeControllerTest : public testing_support::UpgradeSceneTest {
protected:
    double Gems() const { return Wallet()->GetCurrency(Currency::Gems); }
    void SetGems(double gems) const { Wallet()->currentGems = gems; }
    // Gold per second without items on the board.
    void SetIncome(double goldPerSecond) const {
        // Income from items on the board would add to the amount set here and change the expected
        // gold, so the board must earn nothing.
        ASSERT_EQ(Earnings().GetTotalGPS(), 0);
        SceneBoard::SetGoldFromOtherShops(goldPerSecond);
    }
    // The tab open, as the player reaches the store.
    void OpenStore() const {
        // The upgrade screen has to be open before its tab button is pressed.
        Upgrades()->upgradeScreen->Open();
        Upgrades()->epicButton->Press();
    }
    engine::Button* ItemButton(const std::string& id) const {
        // List items are found by object name, which is the item's id. An id that is not in the
        // list gives null.
        engine::GameObject* item = Store()->content->content->GetGameObject()->Find(id);
        return item ? item->GetComponent<engine::Button>() : nullptr;
    }
};

// ---- Reference time

TEST_F(EpicUpgradeControllerTest, TheFirstStartFixesTheReferenceADayAheadAndStoresIt) {
    EXPECT_EQ(Store()->ReferenceTime(), ReferenceTime);
    // The stored form is year, month, day, hour, minute and second without leading zeros.
    EXPECT_EQ(*Store()->saveStarterEnd->Value(), "2024:3:2:9:0:0");
    EXPECT_EQ(SaveManager::GetString("starterEnd", ""), "2024:3:2:9:0:0");
}

TEST_F(EpicUpgradeControllerTest, ElapsedHoursCountFromTheReferenceTime) {
    struct Case {
        double hoursSinceStart;
        float asked;
        bool elapsed;
    };
    // Hours are counted from the reference, 24 hours after the start: at 35.99 h only 11.99 have
    // passed, at 36 h the full 12. Asking for 0 is still false at the reference itself and true
    // just after it.
    const Case cases[] = {
        {0, 0, false},  {24, 0, false},     {24.01, 0, true}, {35.99, 12, false},
        {36, 12, true}, {71.99, 48, false}, {72, 48, true},
    };
    double now = 0;
    for (const Case& c : cases) {
        // The clock only adds up, so each case moves it by the difference from the last one. The
        // cases must therefore stay in rising order.
        clock->Advance(TimeSpan::FromHours(c.hoursSinceStart - now));
        now = c.hoursSinceStart;
        EXPECT_EQ(Store()->GetHasElapsed(c.asked), c.elapsed) << c.hoursSinceStart << " h, asked " << c.asked;
    }
}

TEST_F(EpicUpgradeControllerTest, SettingTheDeviceClockAheadDoesNotMoveTheReference) {
    // Only the device's wall clock jumps. Elapsed time follows the game's own clock, so 100 hours
    // gained this way do not count.
    clock->MoveWallClock(TimeSpan::FromHours(100));
    EXPECT_FALSE(Store()->GetHasElapsed(12));
    EXPECT_EQ(Store()->ReferenceTime(), ReferenceTime);
}

TEST_F(EpicUpgradeControllerTest, TheReferenceIsKeptAcrossRestartsWhateverTheClockSays) {
    {
        // The block ends the first restarted run before the next one begins. At 40 hours after the
        // first start, 16 have passed since the reference: more than 12 but fewer than 48.
        auto later = Restart(FirstStart + TimeSpan::FromHours(40));
        EXPECT_EQ(Store()->ReferenceTime(), ReferenceTime);
        EXPECT_TRUE(Store()->GetHasElapsed(12));
        EXPECT_FALSE(Store()->GetHasElapsed(48));
    }
    // The player set the clock back before starting again: no fresh first start.
    auto earlier = Restart(FirstStart - TimeSpan::FromHours(50));
    EXPECT_EQ(Store()->ReferenceTime(), ReferenceTime);
    EXPECT_FALSE(Store()->GetHasElapsed(0));
}

// ---- Pop-up and purchase

TEST_F(EpicUpgradeControllerTest, WithGemsShortThePopupOffersMoreGemsInsteadOfTheBuy) {
    SetIncome(5);
    // One gem below the price of 20.
    SetGems(19);
    Store()->Select("gold2hrs");
    EpicUpgradeController* store = Store();
    EXPECT_TRUE(store->popup->IsOpen());
    EXPECT_EQ(store->selectedID, "gold2hrs");
    EXPECT_FALSE(store->purchaseButton->interactable);
    EXPECT_TRUE(store->getMoreButton->ActiveSelf());
    EXPECT_EQ(store->costText->text, "20");
    EXPECT_TRUE(store->currencyObject->ActiveSelf());
    EXPECT_EQ(store->currencyIcon->spriteName, "gold");
    // Two hours at 5 gold per second are 7200 * 5 = 36000.
    EXPECT_EQ(store->currencyText->text, CurrencyController::FormatToString(36000));
    EXPECT_EQ(store->popupDescription->text,
              "Collect " + CurrencyController::FormatToString(36000) + " gold right now.");

    SetGems(20);
    // Selected again because the buttons are set when the item is selected, from the gems held
    // then.
    Store()->Select("gold2hrs");
    EXPECT_TRUE(store->purchaseButton->interactable);
    EXPECT_FALSE(store->getMoreButton->ActiveSelf());
}

TEST_F(EpicUpgradeControllerTest, AnItemWithoutAnAmountHidesTheAmountLine) {
    Store()->Select("permaIncome");
    EXPECT_FALSE(Store()->currencyObject->ActiveSelf());
    EXPECT_EQ(Store()->popupDescription->text, "Double all your income. Forever.");
}

TEST_F(EpicUpgradeControllerTest, BuyingSpendsTheGemsGrantsTheItemAndClosesThePopup) {
    // Consent is given before the purchase, whose analytics event is checked at the end.
    Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true);
    SetIncome(5);
    SetGems(25);
    const double gold = Gold();
    OpenStore();
    ItemButton("gold2hrs")->Press();
    ASSERT_TRUE(Store()->popup->IsOpen());

    Store()->purchaseButton->Press();
    // 25 gems less the price of 20.
    EXPECT_DOUBLE_EQ(Gems(), 5);
    EXPECT_DOUBLE_EQ(Gold(), gold + 36000);
    EXPECT_FALSE(Store()->popup->IsOpen());
    EXPECT_EQ(AnalyticsHelper::Sent(), std::vector<std::string>{"GemStore:Purchase:gold2hrs"});
}

TEST_F(EpicUpgradeControllerTest, PermanentItemsRaiseTheBoardsMultiplierAndOfflineHours) {
    SetGems(1000);
    const int offlineHours = SceneBoard::OfflineMaxHours();
    double gemCost = 0;
    ASSERT_TRUE(Store()->Purchase("permaIncome", gemCost));
    EXPECT_EQ(gemCost, 500);
    EXPECT_DOUBLE_EQ(Earnings().GlobalIncomeMultiplier(), 2);
    ASSERT_TRUE(Store()->Purchase("permaOffline", gemCost));
    EXPECT_EQ(SceneBoard::OfflineMaxHours(), offlineHours + 2);
    // 1000 - 500 for the income item leaves 500, and the offline item costs another 200.
    EXPECT_DOUBLE_EQ(Gems(), 300);
}

TEST_F(EpicUpgradeControllerTest, AnUnknownItemOrTooFewGemsBuyNothing) {
    SetGems(19);
    const double gold = Gold();
    // Starts at -1 to show that Purchase writes the price even when it fails: 0 for an unknown
    // item, and the real price of 20 when the gems are short.
    double gemCost = -1;
    EXPECT_FALSE(Store()->Purchase("noSuchItem", gemCost));
    EXPECT_EQ(gemCost, 0);
    EXPECT_FALSE(Store()->Purchase("gold2hrs", gemCost));
    EXPECT_EQ(gemCost, 20);
    EXPECT_DOUBLE_EQ(Gems(), 19);
    EXPECT_DOUBLE_EQ(Gold(), gold);

    Store()->Select("noSuchItem");
    EXPECT_FALSE(Store()->popup->IsOpen());
    EXPECT_TRUE(Store()->selectedID.empty());
}

TEST_F(EpicUpgradeControllerTest, TheStoreButtonsScrollTheListToTheirPlaces) {
    EpicUpgradeController* store = Store();
    OpenStore();
    store->OpenOnBoxes();
    EXPECT_NEAR(store->content->VerticalNormalizedPosition(), store->boxPos, 1e-4);
    store->OpenOnGems();
    EXPECT_NEAR(store->content->VerticalNormalizedPosition(), store->gemPos, 1e-4);
    store->OpenOnInstant();
    EXPECT_NEAR(store->content->VerticalNormalizedPosition(), 1.0f, 1e-4);
}

// ---- Texts

TEST_F(EpicUpgradeControllerTest, AmountTextsAreHoursOfIncomeNumbersOrThemselves) {
    SetIncome(5);
    // A whole number before "hrs" is turned into that many hours of income: 1hrs is 3600 * 5 =
    // 18000. Blanks around the number are ignored, but "2 2hrs" is not read as 22. A plain number
    // is only formatted, and text in no known form is shown as it is.
    const struct {
        const char* text;
        std::string shown;
    } cases[] = {
        {"2hrs", CurrencyController::FormatToString(36000)},
        {"1hrs", CurrencyController::FormatToString(18000)},
        {"2 hrs", CurrencyController::FormatToString(36000)},
        {" 2\thrs", CurrencyController::FormatToString(36000)},
        {"2 2hrs", "2 2hrs"},
        {"twohrs", "twohrs"},
        {"5000", CurrencyController::FormatToString(5000)},
        {"2hr", "2hr"},
        {"Forever", "Forever"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Store()->ParseInput(c.text), c.shown) << c.text;
}

TEST_F(EpicUpgradeControllerTest, CountdownsShowHoursFromAnHourOnElseMinutesAndSeconds) {
    // From an hour on the seconds are dropped. The hours are the total and do not wrap into days,
    // so 26 hours 10 minutes shows as 26h.
    const struct {
        TimeSpan span;
        const char* countdown;
    } cases[] = {
        {TimeSpan::FromMinutes(65), "1h 5m"},
        {TimeSpan::FromSeconds(59 * 60 + 30), "59m 30s"},
        {TimeSpan::FromMinutes(26 * 60 + 10), "26h 10m"},
        {TimeSpan::FromSeconds(5), "0m 5s"},
    };
    for (const auto& c : cases) EXPECT_EQ(EpicUpgradeController::FormatCountdown(c.span), c.countdown);
    // The parts are not padded with zeros, so 5 minutes and 9 seconds appear as 5:9.
    EXPECT_EQ(EpicUpgradeController::FormatWithColons(TimeSpan::FromSeconds(3600 + 5 * 60 + 9)), "1:5:9");
    // The hours component: whole days are not shown.
    EXPECT_EQ(EpicUpgradeController::FormatWithColons(TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4)), "2:3:4");
}

}  // namespace
