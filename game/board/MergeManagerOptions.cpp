// The board options: eight player settings stored as integers in the option dictionary, the
// low-quality lock, and the item materials they choose.
#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/render/Light.h"
#include "engine/render/OutlineEffect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/CenterToObject.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/MergeManager.h"
#include "game/localisation/Localised.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/screens/AudioManager.h"

namespace {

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

int MergeManager::GetOption(std::string_view key, int defaultValue, SaveValueIntDictionary* saveValue) {
    return SaveManager::GetInt(key, defaultValue, saveValue);
}

void MergeManager::SetOption(std::string_view key, int value) { SaveManager::SetInt(key, value, saveOptionData); }

// ---- Loading

void MergeManager::LoadMods() {
    Options& flags = Flags();
    income.LoadGlobalMult(GetGlobalInt("globalMult", 1));
    ShowGlobalMult();
    const int storedOffline = GetGlobalInt("offlineMax", 4);
    offlineMaxTime = storedOffline < 5 ? 4 : storedOffline;
    ShowOfflineTime();
    const auto option = [this](std::string_view key, int defaultValue) { return GetOption(key, defaultValue, saveOptionData) > 0; };

    flags.useScientific = option("useScientific", 0);
    ShowToggle(scientificToggle, flags.useScientific);
    RedrawWallet();
    flags.showModifiedPopoff = option("modPopoff", 1);
    ShowToggle(popoffToggle, flags.showModifiedPopoff);
    flags.showBackground = option("showBack", 1);
    ShowBackground();
    ShowToggle(backgroundToggle, !flags.showBackground);
    flags.showRunes = option("showRunes", 1);
    ShowToggle(runeToggle, flags.showRunes);
    flags.powerSaver = option("powerSaver", 0);
    ShowToggle(powerSaverToggle, flags.powerSaver);
    ApplyPowerSaverFrameRate();
    if (outliner) outliner->SetEnabled(!flags.powerSaver);
    flags.mergeOffline = option("offlineMerge", 1);
    ShowToggle(offlineMergeToggle, flags.mergeOffline);
    useOldMaterial = option("oldShader", 0);
    ShowToggle(oldShaderToggle, useOldMaterial);
    if (useOldMaterial) RefreshAllSlots();
    SetIncomeStyle(static_cast<PopoffStyle>(GetOption("syncIncome", 0, saveOptionData)));
}

void MergeManager::ShowOfflineTime() {
    if (offlineTime) offlineTime->text = Localised::Format("shop_offline", {std::to_string(offlineMaxTime)});
}

// ---- Toggles: each acts only on a change, clicks, and stores its new value at once

bool MergeManager::SwitchOption(bool& flag, bool value, std::string_view key) {
    if (flag == value) return false;
    AudioManager::Play("Click", 1);
    flag = value;
    SetOption(key, value ? 1 : 0);
    return true;
}

void MergeManager::SetUseScientific(bool value) {
    if (SwitchOption(Flags().useScientific, value, "useScientific")) RedrawWallet();
}

void MergeManager::SetShowModifiedPopoff(bool value) {
    if (SwitchOption(Flags().showModifiedPopoff, value, "modPopoff")) ClearIncomeHistory();
}

void MergeManager::SetShowBackground(bool value) {
    Options& flags = Flags();
    if (value != flags.showBackground) return;
    AudioManager::Play("Click", 1);
    flags.showBackground = !value;
    ShowBackground();
    SetOption("showBack", flags.showBackground ? 1 : 0);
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
    if (value == Flags().powerSaver) return;
    engine::Application::SetTargetFrameRate(value ? 30 : 60);
    SwitchOption(Flags().powerSaver, value, "powerSaver");
    if (outliner) outliner->SetEnabled(!value && !LowQualityLocked());
}

void MergeManager::ApplyPowerSaverFrameRate() const {
    engine::Application::SetTargetFrameRate(Flags().powerSaver ? 30 : 60);
}

void MergeManager::SetMergeOffline(bool value) { SwitchOption(Flags().mergeOffline, value, "offlineMerge"); }

void MergeManager::SetUseOldShader(bool value) {
    if (SwitchOption(useOldMaterial, value, "oldShader")) RefreshAllSlots();
}

// ---- Quality and materials

bool MergeManager::LowQualityLocked() const {
    return lowQualityLock || (saveLockedLowQuality && saveLockedLowQuality->Value());
}

bool MergeManager::LowQuality() const { return Flags().powerSaver || LowQualityLocked(); }

void MergeManager::LockToLowQuality() {
    lowQualityLock = true;
    if (saveLockedLowQuality)
        saveLockedLowQuality->SetValue(true);
    else
        engine::Log::Warning("MergeManagerLockLowQuality is not bound: the low-quality lock lasts this run only");
    if (outliner) outliner->SetEnabled(false);
}

void MergeManager::RefreshAllSlots() {
    if (directionalLight) directionalLight->intensity = useOldMaterial ? 0.8f : 1.125f;
    for (CenterToObject* slot : allSlots) slot->Refresh();
}

engine::MaterialPtr MergeManager::MasterMaterial() const { return useOldMaterial ? oldMaterial : masterMaterial; }
