/*
 * Shows what a prestige reset would give, asks for confirmation and runs the reset as a coroutine.
 * Open fills in the amounts, OpenPopup prepares the keep-runes choice and KickOffReset checks the
 * conditions before starting ResetRoutine. That routine goes through BeginReset, the counting
 * display, ResetProgress and EndReset in this order; what BeginReset blocks, mutes and flags,
 * EndReset releases. The flag behind resetting() is shared with other screens, while resetRunning
 * tells whether this menu set it.
 */
#include "game/progression/SoulGemMenu.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/general/ObjectFinder.h"
#include "game/board/BoardShops.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/core/PrestigeState.h"
#include "game/progression/SoulGemShop.h"
#include "game/progression/SoulGemTexts.h"
#include "game/progression/StatTracker.h"
#include "game/progression/UpgradeController.h"
#include "game/save/PersistentSaveLoad.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"
#include "game/screens/AudioManager.h"
#include "game/screens/UIManager.h"

namespace {

constexpr std::string_view kLeaveRunesKey = "leaveRunes";

constexpr StoredKey<SoulGemMenu> SoulGemMenuKeys[] = {
    {"saveLeaveRunes", &SoulGemMenu::saveLeaveRunes, "SoulGemMenuLeaveRunes", kLeaveRunesKey},
};

Vorn::Save::SaveValueInt* KeptLeaveRunes(const SoulGemMenu& menu) {
    return StoredValue<Vorn::Save::SaveValueInt>(menu, SoulGemMenuKeys, kLeaveRunesKey);
}
constexpr double kSoulGemsToShowUpgrades = 5000;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

void BlockBack(bool block) {
    if (UIManager* manager = UIManager::Instance()) manager->SetBlockBack(block);
}

void TempMute(bool mute) {
    if (AudioManager* audio = AudioManager::Instance()) audio->TempMute(mute);
}

}  // namespace

void SoulGemMenu::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<SoulGemMenu>("SoulGemMenu"), SoulGemMenuKeys);
}

// Returns a reference, so assigning to the call sets the shared flag itself.
bool& SoulGemMenu::resetting() { return PrestigeState::Resetting(); }

// ---- The screen

void SoulGemMenu::Open() {
    UIScreen::Open();
    CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet) engine::Log::Error("[SoulGemMenu] No wallet: no reset can be offered");
    // Without a wallet both amounts are 0, which keeps the reset button disabled and the
    // requirement shown.
    const double soulGems = wallet ? wallet->soulGems : 0.0;
    const double gain = wallet ? wallet->GetSoulGemsToAdd() : 0.0;
    const std::string gainText = CurrencyController::FormatToString(gain);
    Show(currentSoulGems, CurrencyController::FormatToString(soulGems));
    Show(resetSoulGems, "+" + gainText);
    if (resetButton) resetButton->interactable = gain >= MinimumGain;
    SetShown(meetRequirement, gain < MinimumGain);
    Show(areYouSureText, SoulGemTexts::Formatted("reset_confirm", gainText));
    // One upgrade bought is enough to keep the button, so spending the gems down below the
    // threshold does not hide it again.
    SetShown(upgradesButton, soulGems >= kSoulGemsToShowUpgrades || SoulGemShop::SoulUpgradesBought() >= 1);
}

void SoulGemMenu::OpenPopup() {
    const BoardShops* board = BoardShops::Find();
    // The choice is offered only once the shop at index 1 is unlocked.
    if (leaveRunesToggle) leaveRunesToggle->GetGameObject()->SetActive(board && board->GetShopUnlocked(1));
    leaveRunes = SaveManager::GetInt(kLeaveRunesKey, 0, KeptLeaveRunes(*this)) > 0;
    // Set without notification, because showing the stored choice is not a change by the player
    // and should not run the toggle's handler.
    if (leaveRunesToggle) leaveRunesToggle->SetIsOnWithoutNotify(leaveRunes);
    if (areYouSure) areYouSure->Open();
}

void SoulGemMenu::ClosePopup() {
    if (areYouSure) areYouSure->Close();
}

void SoulGemMenu::ToggleLeaveRunes(bool value) {
    // The reset follows the toggle as the player left it, not as it was when the popup opened.
    leaveRunes = value;
    SaveManager::SetInt(kLeaveRunesKey, value ? 1 : 0, KeptLeaveRunes(*this));
}

// ---- The reset

void SoulGemMenu::KickOffReset() {
    // The flag is also up while a damaged save is shown, so this test keeps a reset from running
    // over it as well as from starting twice.
    if (resetting()) {
        engine::Log::Warning("[SoulGemMenu] A reset is already running, or a damaged save holds the game: no reset");
        return;
    }
    CurrencyController* wallet = CurrencyController::Instance();
    // The gain is worked out again here, independently of the button state set when the screen was
    // opened.
    if (!wallet || wallet->GetSoulGemsToAdd() < MinimumGain) {
        engine::Log::Warning("[SoulGemMenu] Too few soul gems to gain: no reset");
        return;
    }
    StartCoroutine(ResetRoutine(wallet->GetSoulGemsToAdd()));
}

// The target serves the display only; the wallet does its own sums in ResetProgress.
engine::Routine SoulGemMenu::ResetRoutine(double target) {
    BeginReset();
    // 3 s in steps of 0.125 s make 24 rounds, the last at t = 2.875. With a target of 100 they
    // show 0, 4, 8 and so on up to 95, rounded down.
    for (float t = 0; t < CountSeconds; t += CountStep) {
        ShowBoost(std::floor(DLerp(0, target, t / CountSeconds)));
        co_await engine::WaitForSeconds{CountStep};
    }
    // The loop stops one step short of the end, so the full amount is set here.
    ShowBoost(target);
    co_await engine::WaitForSeconds{HoldSeconds};
    ResetProgress();
    // The overlay and the flag stay up for one more frame after the progress is reset.
    co_await engine::NextFrame{};
    EndReset();
}

void SoulGemMenu::BeginReset() {
    resetting() = true;
    resetRunning = true;
    SetShown(resetOverlay, true);
    SetShown(particles, true);
    BlockBack(true);
    ShowBoost(0);
    AudioManager::Play("Click", 1.0f);
    TempMute(true);
}

void SoulGemMenu::ResetProgress() {
    if (CurrencyController* wallet = CurrencyController::Instance()) wallet->ResetCurrency();
    if (BoardShops* board = BoardShops::Find()) board->ResetShop(leaveRunes);
    if (UpgradeController* upgrades = Upgrades()) upgrades->ResetUpgrades();
    if (StatTracker* stats = StatTracker::Instance()) {
        stats->IncrementStat("prestige", 1);
        // The count has just been raised, so 1 means the first prestige; the event is not sent for
        // later ones.
        if (stats->GetStat("prestige") == 1) PersistentSaveLoad::AttributionCustomEvent("Prestige", "");
    }
    if (areYouSure) areYouSure->CloseInstant();
}

void SoulGemMenu::EndReset() {
    TempMute(false);
    SetShown(resetOverlay, false);
    BlockBack(false);
    SetShown(particles, false);
    CloseInstant();
    // Cleared last, so pop-ups that wait for the flag stay back until the overlay and this screen
    // are closed.
    resetting() = false;
    resetRunning = false;
}

// A scene unloaded in mid-reset ends the routine before its last step; the flag outlives the
// scene and would hold back every pop-up of the next one.
void SoulGemMenu::OnDestroy() {
    // Only a reset begun by this menu is undone; a flag raised for a damaged save has to stay.
    if (resetRunning) resetting() = false;
}

UpgradeController* SoulGemMenu::Upgrades() {
    // The result is kept, and the search is repeated on the next call as long as nothing was
    // found; callers must expect null.
    if (!upgradeController) upgradeController = ObjectFinder::FindObjectOfType<UpgradeController>();
    return upgradeController;
}

void SoulGemMenu::ShowBoost(double soulGems) {
    Show(soulGemBoostText, "+" + CurrencyController::FormatToString(soulGems) + "%");
}
