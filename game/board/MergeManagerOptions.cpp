// The board options: eight player settings stored as integers in the option dictionary
// (StoredOptions), the low-quality lock, and the item materials they choose.
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/render/Light.h"
#include "engine/render/OutlineEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/localisation/Localised.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/screens/AudioManager.h"

namespace {

// Loads the player's options, applies them to the board and stores each change. LoadMods fills the
// shared Flags and brings the toggles and scene objects into line with them. Afterwards most
// setters go through SwitchOption, which updates flag and store and reports whether anything
// changed, so that the costly or visible follow-up runs only then. The old material and the
// low-quality lock live in the options object instead of Flags.
void Click() { AudioManager::Play("Click", 1); }

// Sets the toggle without raising its change event, so that showing a loaded value is not taken
// for a click by the player.
void ShowToggle(engine::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

// Adding nothing redraws both amounts in the chosen number format.
void RedrawWallet() {
    if (CurrencyController* wallet = CurrencyController::Instance()) {
        wallet->AddCurrency(Currency::Gold, 0);
        wallet->AddCurrency(Currency::Gems, 0);
    }
}

}  // namespace

// ---- Storage: one integer per option, the option's name as its key

StoredOptions::Storage MergeManager::OptionStorage() {
    // The functions capture this and must not outlive the manager. They read the save fields when
    // called, not when the storage is built.
    const auto read = [this](std::string_view key, int defaultValue) {
        return SaveManager::GetInt(key, defaultValue, saveOptionData);
    };
    const auto write = [this](std::string_view key, int value) { SaveManager::SetInt(key, value, saveOptionData); };
    // With no save value bound, the stored lock counts as off.
    const auto lockStored = [this] { return saveLockedLowQuality && saveLockedLowQuality->Value(); };
    const auto storeLock = [this] {
        if (saveLockedLowQuality)
            saveLockedLowQuality->SetValue(true);
        else
            engine::Log::Warning("MergeManagerLockLowQuality is not bound: the low-quality lock lasts this run only");
    };
    return {read, write, lockStored, storeLock};
}

// ---- Loading

void MergeManager::LoadMods() {
    // The number after each key below is the default for an option that was never stored: 1 for
    // on, 0 for off. Each flag is set before the call that applies it, because helpers such as
    // ShowBackground and ApplyPowerSaverFrameRate read the flag themselves.
    Options& flags = Flags();
    income.LoadGlobalMult(GetGlobalInt("globalMult", 1));
    ShowGlobalMult();
    const int storedOffline = GetGlobalInt("offlineMax", 4);
    // Four hours is the floor: a stored 0 or 3 becomes 4, while 7 stays 7.
    offlineMaxTime = storedOffline < 5 ? 4 : storedOffline;
    ShowOfflineTime();

    flags.useScientific = options.IsOn("useScientific", 0);
    ShowToggle(scientificToggle, flags.useScientific);
    RedrawWallet();
    flags.showModifiedPopoff = options.IsOn("modPopoff", 1);
    ShowToggle(popoffToggle, flags.showModifiedPopoff);
    flags.showBackground = options.IsOn("showBack", 1);
    ShowBackground();
    // This toggle is inverted: it is on when the background is hidden. SetShowBackground turns the
    // value round in the same way.
    ShowToggle(backgroundToggle, !flags.showBackground);
    flags.showRunes = options.IsOn("showRunes", 1);
    ShowToggle(runeToggle, flags.showRunes);
    flags.powerSaver = options.IsOn("powerSaver", 0);
    ShowToggle(powerSaverToggle, flags.powerSaver);
    ApplyPowerSaverFrameRate();
    if (outliner) outliner->SetEnabled(!flags.powerSaver);
    flags.mergeOffline = options.IsOn("offlineMerge", 1);
    ShowToggle(offlineMergeToggle, flags.mergeOffline);
    options.LoadOldMaterial();
    ShowToggle(oldShaderToggle, options.UseOldMaterial());
    // Redraws the slots only for the old material; the other choice leaves them as they are during
    // loading.
    if (options.UseOldMaterial()) RefreshAllSlots();
    SetIncomeStyle(static_cast<PopoffStyle>(options.Get("syncIncome", 0)));
}

void MergeManager::ShowOfflineTime() {
    if (offlineTime) offlineTime->text = Localised::Format("shop_offline", {std::to_string(offlineMaxTime)});
}

// ---- Toggles: each acts only on a change, clicks, and stores its new value at once

bool MergeManager::SwitchOption(bool& flag, bool value, std::string_view key) {
    // False means that the value was already set: no click sounds, and callers skip their
    // follow-up work.
    if (!options.Switch(flag, value, key)) return false;
    Click();
    return true;
}

void MergeManager::SetUseScientific(bool value) {
    if (SwitchOption(Flags().useScientific, value, "useScientific")) RedrawWallet();
}

void MergeManager::SetShowModifiedPopoff(bool value) {
    // Entries collected under the previous setting are dropped, so the history does not mix both
    // kinds.
    if (SwitchOption(Flags().showModifiedPopoff, value, "modPopoff")) ClearIncomeHistory();
}

void MergeManager::SetShowBackground(bool value) {
    // The toggle says "hide" and the flag says "show", hence the negation: a value of true stores
    // showBack as off.
    if (SwitchOption(Flags().showBackground, !value, "showBack")) ShowBackground();
}

void MergeManager::ShowBackground() const {
    if (backgroundObject) backgroundObject->SetActive(Flags().showBackground);
}

void MergeManager::SetShowRunes(bool value) {
    if (SwitchOption(Flags().showRunes, value, "showRunes")) SetupRunes();
}

// Only the stored value matters: it is read at the next start as the pop-off style.
void MergeManager::SetSync(bool value) {
    if (SwitchOption(Flags().syncIncome, value, "syncIncome")) income.ClearPopoffs();
}

void MergeManager::SetPowerSaver(bool value) {
    // The frame rate is set before SwitchOption makes its own comparison, so an unchanged value
    // has to be caught here.
    if (value == Flags().powerSaver) return;
    engine::Application::SetTargetFrameRate(value ? 30 : 60);
    SwitchOption(Flags().powerSaver, value, "powerSaver");
    // Leaving power saver brings the outlines back only if the low-quality lock is off; a locked
    // board stays without them.
    if (outliner) outliner->SetEnabled(!value && !options.LowQualityLocked());
}

void MergeManager::ApplyPowerSaverFrameRate() const {
    engine::Application::SetTargetFrameRate(Flags().powerSaver ? 30 : 60);
}

// No follow-up is needed: HandleReturnToShop reads the flag when it next counts offline merges.
void MergeManager::SetMergeOffline(bool value) { SwitchOption(Flags().mergeOffline, value, "offlineMerge"); }

void MergeManager::SetUseOldShader(bool value) {
    // The chosen material is kept by the options object and not in Flags, which is why this does
    // not go through SwitchOption.
    if (!options.SwitchOldMaterial(value)) return;
    Click();
    RefreshAllSlots();
}

// ---- Quality and materials

bool MergeManager::LowQuality() const { return options.LowQuality(Flags().powerSaver); }

// Works in one direction: the storage function behind it only ever writes true, and no method here
// releases the lock.
void MergeManager::LockToLowQuality() {
    options.LockToLowQuality();
    if (outliner) outliner->SetEnabled(false);
}

void MergeManager::RefreshAllSlots() {
    // The light level belongs to the material choice, 0.8 for the old one and 1.125 for the other,
    // so this must run after the option has changed.
    if (directionalLight) directionalLight->intensity = options.UseOldMaterial() ? 0.8f : 1.125f;
    for (CenterToObject* slot : allSlots) slot->Refresh();
}

engine::MaterialPtr MergeManager::MasterMaterial() const {
    return options.UseOldMaterial() ? oldMaterial : masterMaterial;
}
