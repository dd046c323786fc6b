/*
 * Runs three timed bonuses: a board fill with a cooldown, automatic merging and double income. A
 * press goes through GrantByAdvert, or through a gem purchase for merging, to an Activate method
 * that changes the board, sets the flag and updates the screen. Start rebuilds the flags from the
 * saved end times and the merger; after that Tick compares the ends with the clock every second
 * and calls the matching End method. The fill and double ends are saved here, while the merging
 * end belongs to autoMerger and is asked for when needed.
 */
#include "game/progression/BonusManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "framework/general/SetTimer.h"
#include "game/board/AutoMerger.h"
#include "game/board/BoardBoosts.h"
#include "game/board/BoardRecords.h"
#include "game/board/wallet/GemManager.h"
#include "game/core/SceneInstance.h"
#include "game/progression/BonusTimes.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"
#include "game/screens/UIScreen.h"

namespace {

using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;

constexpr const char* FillKey = "fillCooldown";
constexpr const char* DoubleKey = "doubleTime";

// Registration and Kept share this table, so the key in a row's last column must be the one that
// the SaveManager calls pass.
constexpr StoredKey<BonusManager> BonusKeys[] = {
    {"saveFillCooldown", &BonusManager::saveFillCooldown, "BonusManagerFillCooldown", FillKey},
    {"saveDoubleTime", &BonusManager::saveDoubleTime, "BonusManagerDoubleTime", DoubleKey},
};

Vorn::Save::SaveValueString* Kept(const BonusManager& manager, const char* key) {
    return StoredValue<Vorn::Save::SaveValueString>(manager, BonusKeys, key);
}

engine::DateTime Now() { return engine::Clock::ResistantNow(); }

// Scene widgets may be unwired; this helper and the next two skip a null one, so the callers need
// no checks.
void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Left(engine::DateTime end) { return BonusTimes::Remaining(end - Now()); }

}  // namespace

void BonusManager::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<BonusManager>("BonusManager"), BonusKeys);
}

BonusManager* BonusManager::Instance() { return SceneInstance<BonusManager>::Get(); }

bool BonusManager::AdIsLoaded() { return AdvertManager::IsAdLoaded(AdType::VideoReward); }

bool BonusManager::CanSkipAds() { return AdvertManager::HasRemovedAds(); }

bool BonusManager::CanAffordAutoMerge() { return GemManager::CurrentGems() >= AutoMergeGemCost; }

bool BonusManager::MergerHasRoom() const { return autoMerger && autoMerger->IsRoomForMore(); }

engine::DateTime BonusManager::MergerEnd() const {
    // Without a merger a LongPast time stands in, so callers can compare the end with the clock
    // and need no case for null.
    return autoMerger ? autoMerger->EndTime() : BonusTimes::LongPast(Now());
}

// ---- Start-up

void BonusManager::Start() {
    // Both ends must be read before the Restore methods, which compare them with the clock, and
    // the flags must stand before the first Tick and the UpdateNotification below.
    const engine::DateTime now = Now();
    doubleUpTime = BonusTimes::ReadEnd(SaveManager::GetString(DoubleKey, "", Kept(*this, DoubleKey)), now,
                                       engine::TimeSpan::FromMinutes(BonusTimes::MaxDoubleMinutes), "double income");
    fillRefreshTime =
        BonusTimes::ReadEnd(SaveManager::GetString(FillKey, "", Kept(*this, FillKey)), now,
                            engine::TimeSpan::FromMinutes(BonusTimes::FillCooldownMinutes), "the fill cooldown");
    RestoreDouble();
    RestoreFill();
    RestoreMerging();
    StartCoroutine(EverySecond());
    UpdateNotification();
    // Asks again after NudgeTimerSeconds, since the nudge depends on game time as well as on
    // bonuses starting and ending. The weak reference makes the callback do nothing if the manager
    // is gone.
    Vorn::General::SetTimer::StartTimer(
        NudgeTimerSeconds,
        [self = engine::WeakRef<BonusManager>(this)] {
            if (self) self->UpdateNotification();
        },
        false, "BonusNotification", false, false);
}

void BonusManager::RestoreDouble() {
    // An end equal to the present moment counts as over, as in Tick. ShowDoubleEnded is used here
    // and not EndDouble, because this run has not yet switched on a boost that would have to be
    // switched off.
    if (!(Now() < doubleUpTime)) {
        ShowDoubleEnded();
        return;
    }
    isDoubleActive = true;
    SetInteractable(doubleButton, false);
    if (BoardBoosts* board = BoardBoosts::Find()) board->ActivateX2Boost();
    ShowDoubleTime();
    PlayParticles();
    Show(doubleNotification, true);
}

void BonusManager::RestoreFill() {
    isFillCoolingDown = Now() < fillRefreshTime;
    SetInteractable(fillButton, !isFillCoolingDown && Available());
    SetText(fillCooldown, isFillCoolingDown ? Left(fillRefreshTime) : "");
}

void BonusManager::RestoreMerging() {
    if (!(Now() < MergerEnd())) {
        // EndMerging serves as the idle setup too, so it also runs when nothing was merging.
        EndMerging();
        return;
    }
    autoMerging = true;
    SetInteractable(autoMergeButton, MergerHasRoom());
    SetInteractable(autoMergeGems, false);
    ShowMergeTime();
    Show(mergeNotification, true);
}

// ---- The one-second routine

engine::Routine BonusManager::EverySecond() {
    for (;;) {
        Tick();
        co_await engine::WaitForSeconds{1.0f};
    }
}

void BonusManager::Tick() {
    // One time serves the three comparisons. Each End method clears its flag, so an end is handled
    // once, and a timer that is not running costs only the flag test.
    const engine::DateTime now = Now();
    if (isDoubleActive) {
        if (now < doubleUpTime)
            ShowDoubleTime();
        else
            EndDouble();
    }
    if (autoMerging) {
        if (now < MergerEnd())
            ShowMergeTime();
        else
            EndMerging();
    }
    if (isFillCoolingDown) {
        if (now < fillRefreshTime)
            ShowFillTime();
        else
            EndFill();
    }
}

void BonusManager::ShowDoubleEnded() {
    isDoubleActive = false;
    SetInteractable(doubleButton, Available());
    SetText(doubleTime, "");
    Show(doubleNotification, false);
}

void BonusManager::EndDouble() {
    if (BoardBoosts* board = BoardBoosts::Find()) board->DeactivateX2Boost();
    if (bonusParticles) bonusParticles->Stop();
    ShowDoubleEnded();
    UpdateNotification();
}

void BonusManager::EndMerging() {
    autoMerging = false;
    SetInteractable(autoMergeButton, Available());
    SetInteractable(autoMergeGems, CanAffordAutoMerge());
    SetText(mergeTime, "");
    Show(mergeNotification, false);
    UpdateNotification();
}

void BonusManager::EndFill() {
    isFillCoolingDown = false;
    SetInteractable(fillButton, Available());
    SetText(fillCooldown, "");
    UpdateNotification();
}

void BonusManager::ShowDoubleTime() {
    const std::string left = Left(doubleUpTime);
    SetText(doubleTime, left);
    SetText(doubleNotText, left);
}

void BonusManager::ShowMergeTime() {
    const std::string left = Left(MergerEnd());
    SetText(mergeTime, left);
    SetText(mergeNotText, left);
}

// A board in low quality shows no particles, after a restart as well.
void BonusManager::PlayParticles() {
    const BoardBoosts* board = BoardBoosts::Find();
    if (bonusParticles && !(board && board->LowQuality())) bonusParticles->Play();
}

void BonusManager::ShowFillTime() { SetText(fillCooldown, Left(fillRefreshTime)); }

// ---- The screen

void BonusManager::OpenMenu() {
    if (bonusScreen) bonusScreen->Open();
    // Tick sets buttons only when a bonus ends, so gems or adverts gained since then show here.
    // The advert button for merging stays usable during a merge while the merger has room; the gem
    // button does not.
    SetInteractable(fillButton, !isFillCoolingDown && Available());
    SetInteractable(doubleButton, !isDoubleActive && Available());
    SetInteractable(autoMergeButton, MergerHasRoom() && Available());
    SetInteractable(autoMergeGems, !autoMerging && CanAffordAutoMerge());
}

void BonusManager::GrantByAdvert(std::string_view placement, Grant grant, bool eventOnRequest) {
    // Players who can skip adverts get the bonus at once, and no WatchAd event is sent for it.
    if (CanSkipAds()) {
        grant(*this);
        return;
    }
    if (!AdIsLoaded()) return;
    // A string of its own, since placement is only a view and the callback, which copies the
    // event, may run after this call has returned.
    const std::string event = "WatchAd:" + std::string(placement);
    AdvertManager::DisplayAd(
        AdType::VideoReward, placement,
        [self = engine::WeakRef<BonusManager>(this), grant, event, eventOnRequest] {
            BonusManager* live = self.Get();
            if (!live) {
                engine::Log::Warning("BonusManager: the advert of " + event +
                                     " was watched after the bonus screen was gone; nothing is granted");
                return;
            }
            grant(*live);
            if (!eventOnRequest) AnalyticsHelper::NewEvent(event);
        },
        nullptr, nullptr);
    // For the fill the event marks the request, so it does not wait for the reward; the other
    // bonuses send theirs after the grant.
    if (eventOnRequest) AnalyticsHelper::NewEvent(event);
}

// A fill during its cooldown would fill the board twice for one cooldown.
void BonusManager::Fill() {
    if (isFillCoolingDown) return;
    GrantByAdvert(
        "Bonus_Fill", [](BonusManager& manager) { manager.ActivateFill(); }, true);
}

void BonusManager::AutoMerge() {
    GrantByAdvert(
        "Bonus_AutoMerge", [](BonusManager& manager) { manager.ActivateAutoMerge(false); }, false);
}

void BonusManager::Double() {
    GrantByAdvert(
        "Bonus_Double", [](BonusManager& manager) { manager.ActivateDoubleBoost(BonusTimes::DoubleMinutes); }, false);
}

// Gems bought while merging would buy nothing: a running merge takes no gem purchase.
void BonusManager::BuyAutoMerge() {
    if (autoMerging) return;
    if (GemManager::SpendGems(AutoMergeGemCost, "autoMerge", "Bonus")) ActivateAutoMerge(true);
}

// ---- The grants

void BonusManager::ActivateFill() {
    if (BoardBoosts* board = BoardBoosts::Find()) board->FillSelectedSlots(FillCount);
    isFillCoolingDown = true;
    fillRefreshTime = Now() + engine::TimeSpan::FromMinutes(BonusTimes::FillCooldownMinutes);
    // Formats the full length instead of calling Left, which would read the clock again and could
    // show a moment less.
    SetText(fillCooldown, BonusTimes::Remaining(engine::TimeSpan::FromMinutes(BonusTimes::FillCooldownMinutes)));
    SetInteractable(fillButton, false);
    SaveManager::SetString(FillKey, BoardRecords::SaveDateTime(fillRefreshTime), Kept(*this, FillKey));
    UpdateNotification();
}

void BonusManager::ActivateAutoMerge(bool fromGems) {
    if (!autoMerger) {
        engine::Log::Error("BonusManager: no automatic merger in the scene; automatic merging is not started");
        return;
    }
    // Must come first: the label and MergerHasRoom below read the end time and the room from the
    // merger.
    autoMerger->StartMerging(fromGems);
    ShowMergeTime();
    autoMerging = true;
    SetInteractable(autoMergeButton, MergerHasRoom());
    SetInteractable(autoMergeGems, false);
    Show(mergeNotification, true);
    UpdateNotification();
}

void BonusManager::ActivateDoubleBoost(int minutes) {
    BoardBoosts* board = BoardBoosts::Find();
    if (board) board->ActivateX2Boost();
    isDoubleActive = true;
    // Takes the old end as well, so that a further grant can stack on time still left. It must be
    // set before the label and the save, which read it.
    doubleUpTime = BonusTimes::StackedDoubleEnd(Now(), doubleUpTime, minutes);
    ShowDoubleTime();
    SetInteractable(doubleButton, false);
    Show(doubleNotification, true);
    PlayParticles();
    SaveManager::SetString(DoubleKey, BoardRecords::SaveDateTime(doubleUpTime), Kept(*this, DoubleKey));
    UpdateNotification();
}

void BonusManager::UpdateNotification() {
    if (onSetNotify.IsEmpty()) return;
    // The nudge goes on only when GameTime has reached NudgeAfterSeconds and no bonus is active;
    // otherwise false is sent, which takes it off again.
    onSetNotify.Invoke(engine::Time::GameTime() >= NudgeAfterSeconds && !IsAnyBonusActive());
}
