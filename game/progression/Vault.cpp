/*
 * Takes in earned gems, splits them between the wallet and the vault by a daily cap, and pays the
 * vault out through a claim of everything or a smaller claim behind a rewarded offer. State is
 * loaded by Setup, which the public operations call first because gems may arrive before Start.
 * Changes are written to the save as they happen and then shown. A routine running every second
 * keeps the cooldown, the ten-gem button and the day up to date, and pausing the application can
 * schedule a reminder.
 */
#include "game/progression/Vault.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/notifications/LocalNotificationManager.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/BoardEvents.h"
#include "game/board/BoardRecords.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/GemManager.h"
#include "game/core/RewardedGrant.h"
#include "game/core/SceneInstance.h"
#include "game/progression/VaultBonus.h"
#include "game/progression/VaultRules.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"
#include "game/screens/InGameNotifications.h"

using Vorn::LocalNotifications::LocalNotificationManager;
using Vorn::LocalNotifications::LocalNotificationMeta;
using Vorn::Save::SaveValueInt;
using Vorn::Save::SaveValueString;

namespace {

constexpr const char* ClaimsKey = "vaultClaims";
constexpr const char* GemsTodayKey = "gemsToday";
constexpr const char* GemsInVaultKey = "gemsInVault";
constexpr const char* TodayKey = "today";
constexpr const char* TenClaimTimeKey = "tenClaimTime";
constexpr const char* NotificationsEnabledKey = "notificationsEnabled";
constexpr const char* VaultNotification = "vault";

// The last column is the key that StoredInt, StoredText and their counterparts look a field up by.
// Entries without one are not reached through those helpers; saveAllowClaimWithAd is used
// directly.
constexpr StoredKey<Vault> VaultKeys[] = {
    {"saveVaultClaims", &Vault::saveVaultClaims, "VaultClaims", ClaimsKey},
    {"saveGemsToday", &Vault::saveGemsToday, "VaultGemsToday", GemsTodayKey},
    {"saveGemsInVault", &Vault::saveGemsInVault, "VaultGemsInVault", GemsInVaultKey},
    {"saveToday", &Vault::saveToday, "VaultToday", TodayKey},
    {"saveClaimTime", &Vault::saveClaimTime, "VaultClaimTime"},
    {"saveTenClaimTime", &Vault::saveTenClaimTime, "VaultTenClaimTime", TenClaimTimeKey},
    {"saveAllowClaimWithAd", &Vault::saveAllowClaimWithAd, "VaultAllowClaimWithAd"},
};

// Reads through SaveManager with both the plain key and the save value that the table pairs with
// it; 0 is the default.
int StoredInt(const Vault& vault, const char* key) {
    return SaveManager::GetInt(key, 0, StoredValue<SaveValueInt>(vault, VaultKeys, key));
}

void StoreInt(const Vault& vault, const char* key, int value) {
    SaveManager::SetInt(key, value, StoredValue<SaveValueInt>(vault, VaultKeys, key));
}

std::string StoredText(const Vault& vault, const char* key) {
    return SaveManager::GetString(key, "", StoredValue<SaveValueString>(vault, VaultKeys, key));
}

void StoreText(const Vault& vault, const char* key, const std::string& value) {
    SaveManager::SetString(key, value, StoredValue<SaveValueString>(vault, VaultKeys, key));
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void Vault::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<Vault>("Vault"), VaultKeys);
}

Vault* Vault::Instance() { return SceneInstance<Vault>::Get(); }

void Vault::Awake() {
    SceneInstance<Vault>::Store(this);
    // Each gem won by a merge enters through AddGems and so counts towards the daily cap.
    mergeGemWon = BoardEvents::Current().mergeGemWon.Subscribe([this] { AddGems(1, "merge", "Misc"); });
}

void Vault::Start() { Setup(); }

// Depends on timesClaimed, so the daily display has to be redrawn after a full claim.
int Vault::MaxDailyGems() const { return VaultRules::DailyCap(maxDailyGems, timesClaimed); }

// Loads on first use, so that a caller asking before Start gets the stored count and not the
// initial one.
int Vault::GemsInVault() const {
    const_cast<Vault*>(this)->Setup();
    return gemsInVault;
}

// An unset save value counts as not allowed.
bool Vault::AllowClaimWithAd() const { return saveAllowClaimWithAd && saveAllowClaimWithAd->Value(); }

// ---- Set-up

void Vault::Setup() {
    if (setup) return;
    setup = true;  // first: what follows stores through calls that set up again
    // The order matters: LoadToday compares with today, ShowDaily needs timesClaimed for the cap,
    // and SetupButtons needs both the vault's count and the cooldown.
    today = engine::Clock::Now().Date();
    timesClaimed = std::max(0, StoredInt(*this, ClaimsKey));
    LoadToday();
    gemsInVault = std::max(0, StoredInt(*this, GemsInVaultKey));
    ShowDaily();
    ShowVault();
    LoadCooldown();
    SetupButtons();
    StartCoroutine(EverySecond());
}

// A player whose save already has the vault's day is a returning one; a missing or unreadable
// day counts as yesterday.
void Vault::LoadToday() {
    // Must be worked out before StoreToday below writes the day, or a new player would look like a
    // returning one.
    const bool returning = SaveManager::HasKey(TodayKey) || (saveToday && saveToday->IsPopulated());
    DecideClaimWithAd(returning);
    const engine::DateTime yesterday = today - engine::TimeSpan::FromDays(1);
    // Yesterday as the fallback cannot equal today, so an unreadable day leads to a fresh count.
    if (returning && BoardRecords::GetDateTime(StoredText(*this, TodayKey), yesterday).Date() == today) {
        gemsEarnedToday = std::max(0, StoredInt(*this, GemsTodayKey));
        return;
    }
    gemsEarnedToday = 0;
    StoreToday();
}

void Vault::DecideClaimWithAd(bool returningPlayer) {
    // Decided once: a value already in the save is kept, so a new player's false does not turn
    // true at the next start.
    if (saveAllowClaimWithAd && !saveAllowClaimWithAd->IsPopulated()) saveAllowClaimWithAd->SetValue(returningPlayer);
}

void Vault::LoadCooldown() {
    const engine::DateTime now = engine::Clock::ResistantNow();
    tenGemClaimTimer = VaultRules::CooldownEnd(StoredText(*this, TenClaimTimeKey), now);
    // A stored end that has already passed leaves the claim open.
    resettingTenTimer = tenGemClaimTimer > now;
    ShowCooldown();
}

// The day and its count are written together, so that the count is not read against another day
// after a restart.
void Vault::StoreToday() {
    StoreText(*this, TodayKey, BoardRecords::SaveDateTime(today));
    StoreInt(*this, GemsTodayKey, gemsEarnedToday);
}

void Vault::StoreGemsInVault() { StoreInt(*this, GemsInVaultKey, gemsInVault); }

// ---- Texts and buttons

void Vault::ShowDaily() {
    const int cap = MaxDailyGems();
    const std::string text = std::to_string(gemsEarnedToday) + "/" + std::to_string(cap);
    SetText(dailyGems, text);
    SetText(secondDaily, text);
    // The cap check prevents a division by zero, and the casts keep the fraction: 5 of 20 gives
    // 0.25, where integers would give 0.
    if (dailyGemsSlider && cap > 0)
        dailyGemsSlider->SetValueWithoutNotify(static_cast<float>(gemsEarnedToday) / static_cast<float>(cap));
}

void Vault::ShowVault() {
    const std::string text = CurrencyController::FormatToString(gemsInVault);
    SetText(vaultGems, text);
    SetText(secondDisplay, text);
}

// The remaining cooldown, or nothing once it is over (which ends it).
void Vault::ShowCooldown() {
    const engine::TimeSpan remaining = tenGemClaimTimer - engine::Clock::ResistantNow();
    if (resettingTenTimer && remaining > engine::TimeSpan::Zero()) {
        SetText(claimTenCount, FormatMMSS(remaining));
        return;
    }
    resettingTenTimer = false;
    SetText(claimTenCount, "");
}

std::string Vault::FormatMMSS(engine::TimeSpan span) {
    // Two digits each, so 125 seconds read "02:05".
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", span.Minutes(), span.Seconds());
    return text;
}

bool Vault::ClaimTenReady() const { return gemsInVault >= VaultRules::ClaimTenAmount && !resettingTenTimer; }

void Vault::SetupButtons() {
    CheckTime();
    if (claimTen) {
        // Whether the button is visible depends on the saved permission; whether it can be pressed
        // depends on the vault, the cooldown and an available reward.
        claimTen->GetGameObject()->SetActive(AllowClaimWithAd());
        claimTen->interactable = ClaimTenReady() && RewardedGrant::IsAvailable();
    }
    if (claimAll) claimAll->interactable = gemsInVault >= VaultRules::ClaimAllMinimum;
    if (needsFifty) needsFifty->SetActive(gemsInVault < VaultRules::ClaimAllMinimum);
}

// The button follows the advert's loading too, not only the cooldown.
engine::Routine Vault::EverySecond() {
    for (int pass = 1;; ++pass) {
        // Comes before the button line, because ShowCooldown clears the flag that ClaimTenReady
        // reads; the button can then open in the same pass.
        ShowCooldown();
        if (claimTen) claimTen->interactable = ClaimTenReady() && RewardedGrant::IsAvailable();
        // The date is checked on every tenth pass, roughly every ten seconds.
        if (pass % 10 == 0) CheckTime();
        co_await engine::WaitForSeconds{1};
    }
}

void Vault::CheckTime() {
    const engine::DateTime date = engine::Clock::Now().Date();
    if (date == today) return;
    gemsEarnedToday = 0;
    // Set before StoreToday, which writes this field together with the count reset above.
    today = date;
    StoreToday();
    ShowDaily();
}

// ---- Intake

void Vault::AddGems(int count, std::string_view sourceId, std::string_view itemType) {
    calls.push_back({count, std::string(sourceId), std::string(itemType)});
    Setup();
    // Uses the count from before these gems, so it needs the loaded state and must run before
    // gemsEarnedToday is overwritten.
    const VaultRules::Split split = VaultRules::SplitGems(gemsEarnedToday, count, MaxDailyGems());
    gemsEarnedToday = split.earnedToday;
    if (split.toWallet > 0) GemManager::AddGems(static_cast<float>(split.toWallet), sourceId, itemType);
    // Only gems that go to the vault raise the bar notification, which OnApplicationPause later
    // looks for before it schedules a reminder.
    if (split.toVault > 0) {
        gemsInVault += split.toVault;
        ShowVault();
        StoreGemsInVault();
        SetupButtons();
        if (InGameNotifications* notifications = InGameNotifications::Instance())
            notifications->AddNotificationToBar(VaultNotification);
    }
    ShowDaily();
    StoreInt(*this, GemsTodayKey, gemsEarnedToday);
}

// Bypasses the split: the daily count and the wallet stay as they are, and no bar notification is
// raised.
void Vault::AddGemsToVault(int count) {
    calls.push_back({count, {}, {}});
    Setup();
    gemsInVault += count;
    ShowVault();
    StoreGemsInVault();
    SetupButtons();
}

void Vault::DoubleVaultContents() {
    // Needed although AddGemsToVault sets up too: its argument is read before that call begins. A
    // vault of 30 becomes 60, an empty one stays empty.
    Setup();
    AddGemsToVault(gemsInVault);
}

// ---- Claims

void Vault::ClaimGems() {
    Setup();
    if (gemsInVault < VaultRules::ClaimAllMinimum) return;
    // The payment and the report both read gemsInVault, so it may be cleared only after them.
    if (CurrencyController* wallet = CurrencyController::Instance()) wallet->AddGemsEffect(gemsInVault);
    GemManager::ReportGemsAdded(static_cast<float>(gemsInVault), "vaultClaimAll", "Vault");
    gemsInVault = 0;
    StoreGemsInVault();
    // Stops at the largest int, since one more would overflow.
    timesClaimed = timesClaimed < std::numeric_limits<int>::max() ? timesClaimed + 1 : timesClaimed;
    StoreInt(*this, ClaimsKey, timesClaimed);
    ShowVault();
    // The higher claim count can change the daily cap, so the daily text and slider are redrawn as
    // well.
    ShowDaily();
    SetupButtons();
    if (VaultBonus* bonus = VaultBonus::Instance()) bonus->ResetAfterClaim();
}

void Vault::ClaimTen() {
    Setup();
    if (!ClaimTenReady()) return;
    // Nothing is paid here; the payment waits for the offer's callback. The advert event is sent
    // only when an advert was the source.
    RewardedGrant::Offer(ClaimTenPlacement, this, [this](RewardedGrant::Source source) {
        ProcessClaimTen();
        if (source == RewardedGrant::Source::AdvertWatched) AnalyticsHelper::NewEvent("WatchAd:Vault_Claim10");
    });
}

void Vault::ProcessClaimTen() {
    Setup();
    // The vault may have changed between the offer and its callback, so the amount is limited to
    // what is there: a vault of 4 pays 4. An empty one pays nothing and starts no cooldown.
    const int paid = std::min(VaultRules::ClaimTenAmount, gemsInVault);
    if (paid <= 0) {
        engine::Log::Warning("Vault: the ten-gem claim found the vault empty; nothing is paid");
        SetupButtons();
        return;
    }
    gemsInVault -= paid;
    ShowVault();
    if (CurrencyController* wallet = CurrencyController::Instance()) wallet->AddGemsWithEffect(paid);
    GemManager::ReportGemsAdded(static_cast<float>(paid), "vaultClaim10", "Vault");
    // Comes before SetupButtons, which would otherwise still see the claim as ready.
    StartCooldown();
    StoreGemsInVault();
    SetupButtons();
}

void Vault::StartCooldown() {
    tenGemClaimTimer = engine::Clock::ResistantNow() + VaultRules::ClaimTenCooldown();
    resettingTenTimer = true;
    SetText(claimTenCount, FormatMMSS(VaultRules::ClaimTenCooldown()));
    // The end time is stored, not the time left, so the wait carries on while the game is closed.
    // It comes from the same clock that LoadCooldown and ShowCooldown compare with.
    StoreText(*this, TenClaimTimeKey, BoardRecords::SaveDateTime(tenGemClaimTimer));
}

// ---- Reminder

void Vault::OnApplicationPause(bool paused) {
    if (!paused) return;
    Setup();
    // With no stored choice the default of 2 counts as enabled; 0 or less turns the reminder off.
    if (engine::PlayerPrefs::GetInt(NotificationsEnabledKey, 2) <= 0) return;
    const InGameNotifications* notifications = InGameNotifications::Instance();
    if (notifications && notifications->HasShownNotification(VaultNotification)) ScheduleReminder();
}

void Vault::ScheduleReminder() const {
    const engine::DateTime now = engine::Clock::Now();
    LocalNotificationMeta reminder;
    if (!LocalNotificationManager::TryGetCopyOfLocalNotificationMeta(ReminderNotification, reminder, true)) return;
    // The reminder takes a span, so the planned time is reduced by the same `now` it was worked
    // out from. A second clock reading would shift it slightly.
    reminder.SetTimeSpanFromScheduled(VaultRules::ReminderTime(now, gemsEarnedToday >= MaxDailyGems()) - now);
    LocalNotificationManager::ScheduleNotification(reminder);
}
