// The vault in the game scene: the intake and its cap, the claims, the day's rollover, the
// claim-ten cooldown across restarts and stored nonsense, and the evening reminder.
#include "game/progression/Vault.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/notifications/LocalNotificationManager.h"
#include "framework/privacy/GDPRManager.h"
#include "game/board/BoardRecords.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/save/SaveManager.h"
#include "game/screens/InGameNotifications.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIScreen.h"
#include "platform/adverts/AdsMediation.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/platform/adverts/FakeAdsMediation.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Vorn::Adverts::AdvertManager;
using Vorn::LocalNotifications::LocalNotificationManager;
using Vorn::LocalNotifications::LocalNotificationMeta;

// Tests compare wallet differences instead of totals, because gems below the day's cap are paid
// straight into the wallet and change the balance before the step under test.
class VaultTest : public testing_support::BoardPlayTest {
protected:
    VaultTest() { StepFrames(2); }

    Vault& TheVault() const { return *Vault::Instance(); }
    // Fills today's count up to the cap, then puts `extra` gems into the vault.
    void Overflow(int extra) const { TheVault().AddGems(TheVault().MaxDailyGems() + extra, "test", "Test"); }
    // Counts only the claim-ten event by its full name, so other analytics sent during the same
    // run do not disturb the result.
    int WatchAdEvents() const {
        int count = 0;
        for (const std::string& event : AnalyticsHelper::Sent()) count += event == "WatchAd:Vault_Claim10";
        return count;
    }
    // Restarts at another local time; the clock-change-resistant source starts over from it.
    void RestartAt(DateTime time) {
        now = time;
        Restart();
        StepFrames(2);
    }
};

TEST_F(VaultTest, GemsAboveTodaysCapGoIntoTheVaultAndRaiseTheVaultNotification) {
    // The cap starts at 30. With 28 already counted, the next 5 split into 2 for the wallet, which
    // fills the day, and 3 for the vault.
    TheVault().AddGems(28, "test", "Test");
    const double gems = Wallet().currentGems;
    TheVault().AddGems(5, "merge", "Misc");
    EXPECT_DOUBLE_EQ(Wallet().currentGems - gems, 2);
    EXPECT_EQ(TheVault().GemsInVault(), 3);
    EXPECT_EQ(TheVault().GemsEarnedToday(), 30);
    EXPECT_EQ(TheVault().dailyGems->text, "30/30");
    EXPECT_TRUE(InGameNotifications::Instance()->HasShownNotification("vault"));
}

TEST_F(VaultTest, TheHudButtonOpensTheVaultWhoseClaimAllButtonPays) {
    Overflow(40);
    engine::GameObject* canvas = engine::FindObjectOfType<UIManager>()->GetGameObject();
    Tap(*canvas->Find("VaultButton"));
    StepFrames(2);
    UIScreen* screen = canvas->Find("VaultScreen")->GetComponent<UIScreen>();
    ASSERT_TRUE(screen->IsOpen());
    EXPECT_EQ(TheVault().vaultGems->text, CurrencyController::FormatToString(40));
    // Read after the overflow: the 30 gems that filled the day are already in the wallet, so the
    // difference below is the vault's 40 alone.
    const double gems = Wallet().currentGems;
    Tap(*TheVault().claimAll->GetGameObject());
    EXPECT_DOUBLE_EQ(Wallet().currentGems - gems, 40);
    EXPECT_FALSE(TheVault().claimTen->GetGameObject()->ActiveSelf());  // a new player's vault
}

TEST_F(VaultTest, ClaimAllNeedsThirtyGemsAndDoublesTheCapForGood) {
    // 29 is one gem short of the claim-all threshold. needsFifty is active for as long as the
    // vault holds fewer than 30.
    Overflow(29);
    EXPECT_FALSE(TheVault().claimAll->interactable);
    EXPECT_TRUE(TheVault().needsFifty->ActiveSelf());
    // Called directly, past the disabled button: the method has to refuse on its own, not rely on
    // the UI.
    TheVault().ClaimGems();
    EXPECT_EQ(TheVault().GemsInVault(), 29);

    // AddGemsToVault skips today's count and the wallet. It brings the vault to exactly 30, which
    // is already enough to claim.
    TheVault().AddGemsToVault(1);
    EXPECT_TRUE(TheVault().claimAll->interactable);
    EXPECT_FALSE(TheVault().needsFifty->ActiveSelf());
    const double gems = Wallet().currentGems;
    TheVault().ClaimGems();
    EXPECT_DOUBLE_EQ(Wallet().currentGems - gems, 30);
    EXPECT_EQ(TheVault().GemsInVault(), 0);
    // One claim takes the daily cap from 30 to 60.
    EXPECT_EQ(TheVault().MaxDailyGems(), 60);

    Restart();
    StepFrames(2);
    EXPECT_EQ(TheVault().MaxDailyGems(), 60);
    EXPECT_EQ(TheVault().TimesClaimed(), 1);
}

TEST_F(VaultTest, TodaysCountRestartsWithinTenSecondsOfLocalMidnight) {
    // Starts five seconds before midnight: after 4 s it is still the old day, and after 12 more it
    // is 00:00:11, past the ten seconds the vault may take to notice the new date.
    RestartAt(DateTime(2024, 1, 1, 23, 59, 55));
    TheVault().AddGems(20, "test", "Test");
    Pass(4);
    EXPECT_EQ(TheVault().GemsEarnedToday(), 20);
    Pass(12);
    EXPECT_EQ(TheVault().GemsEarnedToday(), 0);
    EXPECT_EQ(TheVault().dailyGems->text, "0/30");
    // The zero must also hold in a new run, so an old stored count of 20 may not come back.
    Restart();
    StepFrames(2);
    EXPECT_EQ(TheVault().GemsEarnedToday(), 0);
}

TEST_F(VaultTest, ADeviceClockSetToAnotherDayRestartsTheCountButNotTheCooldown) {
    // With adverts removed ClaimTen pays without showing one, so the cooldown runs as soon as the
    // call returns.
    AdvertManager::SetManualRemoveAds(true);
    Overflow(20);
    TheVault().ClaimTen();
    ASSERT_TRUE(TheVault().ClaimTenCoolingDown());
    // Moves only the local clock. Today's count follows the local date, while the cooldown is
    // measured against Clock::ResistantNow, for which just the 11 seconds below pass.
    clock->SetLocalNow(now + TimeSpan::FromDays(1));
    Pass(11);
    EXPECT_EQ(TheVault().GemsEarnedToday(), 0);
    EXPECT_TRUE(TheVault().ClaimTenCoolingDown());
    EXPECT_NE(TheVault().claimTenCount->text, "");
}

TEST_F(VaultTest, ClaimTenWithAdvertsRemovedPaysAtOnceAndStartsTheCooldown) {
    AdvertManager::SetManualRemoveAds(true);
    // 25 gems are too few for claim-all but enough for the ten-gem claim, which has no such
    // threshold.
    Overflow(25);
    const double gems = Wallet().currentGems;
    TheVault().ClaimTen();
    EXPECT_DOUBLE_EQ(Wallet().currentGems - gems, 10);
    EXPECT_EQ(TheVault().GemsInVault(), 15);
    EXPECT_EQ(WatchAdEvents(), 0);
    EXPECT_EQ(TheVault().claimTenCount->text, "15:00");
    EXPECT_FALSE(TheVault().claimTen->interactable);
    // A second call during the cooldown changes nothing: the vault stays at 15 instead of dropping
    // to 5.
    TheVault().ClaimTen();
    EXPECT_EQ(TheVault().GemsInVault(), 15);

    // 15:00 less 90 s is about 13:30. Only the minutes are compared, so a few frames more or less
    // do not matter.
    Pass(90);
    EXPECT_EQ(TheVault().claimTenCount->text.substr(0, 3), "13:");
    // Together with the 90 s above this makes 931 s, past the cooldown's 900.
    Pass(14 * 60 + 1);
    EXPECT_TRUE(TheVault().claimTen->interactable);
    // A deposit refreshes the buttons and must not bring an expired cooldown back.
    TheVault().AddGemsToVault(3);
    EXPECT_TRUE(TheVault().claimTen->interactable);
}

TEST_F(VaultTest, TheCooldownSurvivesARestart) {
    AdvertManager::SetManualRemoveAds(true);
    Overflow(25);
    TheVault().ClaimTen();
    // Five minutes played and five away use up ten of the fifteen. The tolerance of 10 s absorbs
    // the frames stepped around the restart.
    Pass(5 * 60);
    ComeBackAfter(TimeSpan::FromMinutes(5));
    StepFrames(2);
    EXPECT_TRUE(TheVault().ClaimTenCoolingDown());
    EXPECT_NEAR((TheVault().TenGemClaimTimer() - engine::Clock::ResistantNow()).TotalSeconds(), 5 * 60, 10);
}

TEST_F(VaultTest, ClaimTenPaysWhatIsLeftAndNothingFromAnEmptyVault) {
    // These four gems leave the wallet alone, and ProcessClaimTen is the payout itself without the
    // advert. It pays the smaller of ten and what is there, and a partial payout starts the full
    // cooldown too.
    TheVault().AddGemsToVault(4);
    const double gems = Wallet().currentGems;
    TheVault().ProcessClaimTen();
    EXPECT_DOUBLE_EQ(Wallet().currentGems - gems, 4);
    EXPECT_TRUE(TheVault().ClaimTenCoolingDown());

    Pass(15 * 60 + 1);
    ASSERT_FALSE(TheVault().ClaimTenCoolingDown());
    // The cooldown is over, so this call reaches the empty vault: it logs, pays nothing and starts
    // no new cooldown. The difference stays at the 4 from the first claim.
    TheVault().ProcessClaimTen();
    EXPECT_DOUBLE_EQ(Wallet().currentGems - gems, 4);
    EXPECT_FALSE(TheVault().ClaimTenCoolingDown());
    EXPECT_TRUE(LogContains("the ten-gem claim found the vault empty"));
}

TEST_F(VaultTest, StoredNonsenseCountsAsNoCooldownAndNoGems) {
    // Text that is no date must read as no cooldown, and a negative gem count as an empty vault.
    SaveManager::SetString("tenClaimTime", "yesterday-ish", TheVault().saveTenClaimTime);
    SaveManager::SetInt("gemsInVault", -40, TheVault().saveGemsInVault);
    Restart();
    StepFrames(2);
    EXPECT_FALSE(TheVault().ClaimTenCoolingDown());
    EXPECT_EQ(TheVault().GemsInVault(), 0);

    // This date parses, but a cooldown lasts 15 minutes and can never end 16 minutes from now, so
    // it is dropped as well.
    SaveManager::SetString("tenClaimTime", BoardRecords::SaveDateTime(now + TimeSpan::FromMinutes(16)),
                           TheVault().saveTenClaimTime);
    Restart();
    StepFrames(2);
    EXPECT_FALSE(TheVault().ClaimTenCoolingDown());
}

TEST_F(VaultTest, AClaimTenAdvertThatEndsAfterTheVaultWasEmptiedPaysNothing) {
    auto fake = std::make_shared<testing_support::FakeAdsMediation>();
    // The advert answers five frames after it is shown, which leaves time to empty the vault in
    // between.
    fake->answerFrames = 5;
    platform::adverts::AdsMediation::Use(fake);
    // Consent and the auto-cache delay come before the claim, so that it has an advert to show.
    Vorn::Privacy::GDPR::GDPRManager::UpdateConsentState(true);
    StepFrames(2);
    AdvanceSeconds(AdvertManager::AutoCacheStartDelay + 1);
    // 35 reaches the claim-all threshold of 30, so ClaimGems can empty the vault while the advert
    // is still running.
    Overflow(35);
    ASSERT_TRUE(TheVault().claimTen->interactable);
    TheVault().ClaimTen();
    TheVault().ClaimGems();
    // Taken after claim-all has paid, so anything the finished advert added would show. The advert
    // still counts as shown and watched, but it pays nothing and starts no cooldown.
    const double gems = Wallet().currentGems;
    StepFrames(20);
    EXPECT_EQ(fake->JournalOf("Show").size(), 1u);
    EXPECT_DOUBLE_EQ(Wallet().currentGems, gems);
    EXPECT_FALSE(TheVault().ClaimTenCoolingDown());
    EXPECT_EQ(WatchAdEvents(), 1);
    EXPECT_TRUE(LogContains("the ten-gem claim found the vault empty"));
}

TEST_F(VaultTest, StoredCountsThatDoNotParseLoadAsZero) {
    // Leaves 40 in the vault and 30 for today, so the zeros at the end come from the unreadable
    // text and not from an untouched vault.
    Overflow(40);
    // The game goes to the background before the keys are overwritten, since its own save at that
    // point would otherwise replace the nonsense.
    Leave();
    for (const char* key : {"VaultGemsInVault", "VaultGemsToday", "VaultClaims"})
        engine::PlayerPrefs::SetString(key, "lots");
    engine::PlayerPrefs::Save();
    StartAgain();
    StepFrames(2);
    EXPECT_EQ(TheVault().GemsInVault(), 0);
    EXPECT_EQ(TheVault().GemsEarnedToday(), 0);
    EXPECT_EQ(TheVault().TimesClaimed(), 0);
}

// Notification 4 is the vault's reminder.
class VaultReminderTest : public VaultTest {
protected:
    void Pause(DateTime at) {
        // Five entries, so that index 4, the vault's reminder, exists.
        std::vector<LocalNotificationMeta> metas(5);
        LocalNotificationManager::SetLocalNotificationMetas(metas);
        // Clears what an earlier pause scheduled. The clock is set before going to the background
        // because the reminder's delay is worked out from the time of the pause.
        LocalNotificationManager::CancelAllNotifications();
        clock->SetLocalNow(at);
        GoToBackground();
    }
    // The manager keeps delays, not dates. Adding them to the pause time gives dates, so `at` must
    // be the time that was passed to Pause.
    std::vector<DateTime> Scheduled(DateTime at) const {
        std::vector<DateTime> times;
        for (const LocalNotificationMeta& meta : LocalNotificationManager::Scheduled())
            times.push_back(at + meta.TimeSpanFromScheduled());
        return times;
    }
};

TEST_F(VaultReminderTest, PausingSchedulesSevenPmTodayOrTomorrowEvening) {
    Overflow(5);
    const DateTime noon(2024, 1, 1, 12, 0, 0);
    Pause(noon);  // at the cap
    EXPECT_EQ(Scheduled(noon), (std::vector<DateTime>{DateTime(2024, 1, 2, 19, 0, 0)}));

    ComeBack();
    const DateTime morning(2024, 1, 2, 10, 0, 0);
    clock->SetLocalNow(morning);
    // Runs the date check now instead of waiting for the periodic one. Today's count drops to 0,
    // below the cap, so the reminder is for seven the same evening.
    TheVault().CheckTime();
    Pause(morning);
    EXPECT_EQ(Scheduled(morning), (std::vector<DateTime>{DateTime(2024, 1, 2, 19, 0, 0)}));

    ComeBack();
    // The count is still below the cap, but seven o'clock is only half an hour away, so the
    // reminder moves to the next evening.
    const DateTime evening(2024, 1, 2, 18, 30, 0);
    Pause(evening);
    EXPECT_EQ(Scheduled(evening), (std::vector<DateTime>{DateTime(2024, 1, 3, 19, 0, 0)}));
}

TEST_F(VaultReminderTest, NothingIsScheduledWithNotificationsOffOrBeforeTheVaultFilled) {
    Pause(DateTime(2024, 1, 1, 18, 30, 0));
    EXPECT_TRUE(LocalNotificationManager::Scheduled().empty());
    ComeBack();
    // The vault now holds a gem, and the previous test gets a reminder for the next evening at
    // this hour. Only the switched-off setting can account for the empty list.
    Overflow(1);
    engine::PlayerPrefs::SetInt("notificationsEnabled", 0);
    Pause(DateTime(2024, 1, 1, 18, 30, 0));
    EXPECT_TRUE(LocalNotificationManager::Scheduled().empty());
}

}  // namespace
