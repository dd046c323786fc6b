/*
 * Holds the player's balances and keeps the screen texts, listeners and stored values in step with
 * them. The first use, through Instance or Start, loads the balances once and announces them.
 * Later changes go through AddCurrency, which updates the separate stored entries, while
 * SaveCurrentCurrency also writes the combined record. On loading, an entry takes precedence over
 * the same amount in the record. Non-finite amounts found by the load raise the damaged-save
 * screen, and ResetBrokenAmounts replaces such amounts with a new player's.
 */
#include "game/board/wallet/CurrencyController.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/wallet/RecordAmount.h"
#include "game/board/wallet/WalletEvents.h"
#include "game/core/PrestigeState.h"
#include "game/core/SceneInstance.h"
#include "game/save/SaveBridgeHooks.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueDoubleDictionary.h"
#include "game/save/StoredKeys.h"
#include "game/screens/SimpleTutorial.h"
#include "game/screens/UIScreen.h"

namespace {

constexpr std::string_view kRecordKey = "CurrencyData";
constexpr std::string_view kTotalEverKey = "totalMoneyEver";

// The balances' entries are named by the wallet (AssignSaveValue).
constexpr StoredKey<CurrencyController> CurrencyControllerKeys[] = {
    {"saveNewUser", &CurrencyController::saveNewUser, "CurrencyControllerNewUser"},
    {"saveCurrencyData", &CurrencyController::saveCurrencyData, "CurrencyControllerOldCurrencyData", kRecordKey},
    {"saveTotalCurrencyEver", &CurrencyController::saveTotalCurrencyEver, "CurrencyControllerTotalEver", kTotalEverKey},
    {"saveCurrencyMigrated", &CurrencyController::saveCurrencyMigrated, "CurrencyControllerNewCurrencyData"},
};

Vorn::Save::SaveValueString* KeptRecord(const CurrencyController& wallet) {
    return StoredValue<Vorn::Save::SaveValueString>(wallet, CurrencyControllerKeys, kRecordKey);
}

Vorn::Save::SaveValueDouble* KeptTotalEver(const CurrencyController& wallet) {
    return StoredValue<Vorn::Save::SaveValueDouble>(wallet, CurrencyControllerKeys, kTotalEverKey);
}

// Splits at each semicolon and keeps empty fields: "5;;7" gives three, and an empty text gives one
// empty field. The results are views into `data` and must not outlive it.
std::vector<std::string_view> SplitFields(std::string_view data) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        std::size_t end = data.find(';', start);
        // At the last field `end` is npos, so the length is far too large and substr cuts it to
        // what remains.
        fields.push_back(data.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

}  // namespace

void CurrencyController::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<CurrencyController>("CurrencyController"), CurrencyControllerKeys);
}

// May be called before Start has run: the balances are loaded on the way out, so a caller never
// gets a wallet that has not begun loading.
CurrencyController* CurrencyController::Instance() {
    CurrencyController* wallet = SceneInstance<CurrencyController>::Get();
    if (wallet) wallet->EnsureLoaded();
    return wallet;
}

void CurrencyController::Awake() {
    // The bridge saves the wallet through these (its forced save and the backups).
    SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    // The hooks capture nothing and look the wallet up at each call, so they hold no pointer to
    // this object.
    hooks.saveCurrentCurrency = [](bool forceSave) {
        if (CurrencyController* wallet = Instance()) wallet->SaveCurrentCurrency(forceSave);
    };
    hooks.totalGoldEver = [] {
        CurrencyController* wallet = Instance();
        return wallet ? wallet->totalGoldEver : 0.0;
    };
}

void CurrencyController::Start() {
    SceneInstance<CurrencyController>::Store(this);
    // Does nothing when an earlier Instance call has already loaded the wallet.
    EnsureLoaded();
}

void CurrencyController::EnsureLoaded() {
    if (initialised) return;
    initialised = true;  // first, so that a listener of the load that asks for the wallet finds it loaded
    LoadCurrentCurrency();
}

void CurrencyController::OnApplicationPause(bool paused) {
    // A pause before the load would otherwise write the unloaded balances over the stored ones.
    if (paused && initialised) SaveCurrentCurrency(true);
}

// ---- Balances

void CurrencyController::AddCurrency(Currency currency, double amount) {
    // Each known currency returns from its case, so the error below is reached only by a number
    // outside the enumeration. A negative amount is a spend, and listeners receive it as a
    // positive number. The balance is not checked here, so callers must make sure it covers the
    // spend.
    switch (currency) {
        case Currency::Gems:
            currentGems += amount;
            if (amount > 0)
                WalletEvents::Current().gemsEarned.Invoke(amount);
            else
                WalletEvents::Current().gemsSpent.Invoke(-amount);
            ShowGems();
            AssignSaveValue("currentGems", currentGems);
            onUpdateCurrency.Invoke(Currency::Gems, currentGems);
            return;
        case Currency::Gold:
            currentGold += amount;
            if (amount > 0) {
                // Only earnings raise the totals: earning 100 and then spending 30 leaves
                // currentGold up by 70 and both totals up by 100.
                totalGold += amount;
                totalGoldEver += amount;
                // Listeners receive the running total here, not the amount just earned as with
                // gems.
                WalletEvents::Current().goldEarned.Invoke(totalGoldEver);
            } else {
                WalletEvents::Current().goldSpent.Invoke(-amount);
            }
            ShowGold();
            // Only the entries are updated here; the combined record keeps its old amounts until
            // SaveCurrentCurrency runs.
            AssignSaveValue("currentGold", currentGold);
            AssignSaveValue("totalGold", totalGold);
            AssignSaveValue("totalGoldEver", totalGoldEver);
            onUpdateCurrency.Invoke(Currency::Gold, currentGold);
            return;
        case Currency::SoulGems:
            return;  // only a reset and the soul-gem shop change them
    }
    engine::Log::Error("[CurrencyController] AddCurrency: unknown currency " +
                       std::to_string(static_cast<int>(currency)));
}

double CurrencyController::GetCurrency(Currency currency) const {
    switch (currency) {
        case Currency::Gold:
            return currentGold;
        case Currency::Gems:
            return currentGems;
        case Currency::SoulGems:
            return soulGems;
    }
    engine::Log::Error("[CurrencyController] GetCurrency: unknown currency " +
                       std::to_string(static_cast<int>(currency)));
    return 0;
}

void CurrencyController::AddGoldWithEffect(double toAdd) {
    AddCurrency(Currency::Gold, toAdd);
    // Raised after the balance has changed, so listeners already see the new amount.
    onAddGoldSpecial.Invoke();
}

void CurrencyController::AddGemsEffect(double gems) {
    AddCurrency(Currency::Gems, gems);
    onAddGemsSpecial.Invoke();
}

void CurrencyController::ShowGold() {
    if (goldText) goldText->text = FormatToString(currentGold);
}

void CurrencyController::ShowGems() {
    if (gemsText) gemsText->text = FormatToString(currentGems);
}

// ---- Prestige

void CurrencyController::ResetCurrency() {
    // The soul gems are worked out from totalGold, so this must come before it is set back to 50,
    // and the multiplier must follow the new soul gems. Gems and totalGoldEver survive the reset.
    soulGems += GetSoulGemsToAdd(totalGold);
    RecalculateSoulMultiplier();
    currentGold = 50;
    totalGold = 50;
    ShowGold();
    ++timesReset;
    SaveCurrentCurrency(true);
}

// ---- Storage

void CurrencyController::SaveCurrentCurrency(bool forceSave) {
    // The same amounts are stored twice, as one record and as separate entries, and LoadFromData
    // can fall back from the second to the first. The reset count is kept in the record alone.
    SaveManager::SetString(kRecordKey, GetSaveData(), KeptRecord(*this));
    AssignSaveValue("currentGold", currentGold);
    AssignSaveValue("currentGems", currentGems);
    AssignSaveValue("totalGold", totalGold);
    AssignSaveValue("totalGoldEver", totalGoldEver);
    AssignSaveValue("soulGems", soulGems);
    SaveManager::SetDouble(kTotalEverKey, totalGoldEver, KeptTotalEver(*this));
    if (forceSave) SaveManager::Save();
}

void CurrencyController::LoadCurrentCurrency() {
    // The tutorial begins only when neither the save nor the bound value has a record, which marks
    // a new player.
    if (!SaveManager::HasKey(kRecordKey) && !IsRecordPopulated())
        if (SimpleTutorial* tutorial = SimpleTutorial::Instance()) tutorial->Begin();
    LoadFromData(SaveManager::GetString(kRecordKey, NewPlayerRecord, KeptRecord(*this)));
    // LoadFromData sets the balances without telling onUpdateCurrency, so its listeners are told
    // here, once every amount is in place.
    AnnounceBalances();
}

void CurrencyController::AnnounceBalances() {
    for (Currency currency : {Currency::Gold, Currency::Gems, Currency::SoulGems})
        onUpdateCurrency.Invoke(currency, GetCurrency(currency));
}

// The field order is fixed: LoadFromData reads by position and ResetBrokenAmounts relies on the
// same order. Just after a reset the first and third fields are both 50. A new field belongs at
// the end, where shorter records simply lack it.
std::string CurrencyController::GetSaveData() const {
    return RecordAmount::Write(currentGold) + ";" + RecordAmount::Write(currentGems) + ";" +
           RecordAmount::Write(totalGold) + ";" + RecordAmount::Write(totalGoldEver) + ";" +
           RecordAmount::Write(soulGems) + ";" + std::to_string(timesReset);
}

void CurrencyController::LoadFromData(std::string_view data) {
    std::vector<std::string_view> fields = SplitFields(data);
    // A missing field counts as one that does not parse.
    auto field = [&](std::size_t index) {
        return index < fields.size() ? RecordAmount::Read(fields[index]).value_or(0) : 0.0;
    };
    bool damaged = false;

    currentGold = GetSaveValue("currentGold", field(0));
    ShowGold();
    damaged |= IsBroken(currentGold);
    currentGems = GetSaveValue("currentGems", field(1));
    ShowGems();
    totalGold = GetSaveValue("totalGold", field(2));
    damaged |= IsBroken(totalGold);
    totalGoldEver = GetSaveValue("totalGoldEver", field(3));
    // A record with fewer than five fields has no soul gems, so they come from the entry or start
    // at 0. A sixth field holds the reset count; without it timesReset keeps its value.
    if (fields.size() < 5) {
        soulGems = GetSaveValue("soulGems", 0);
    } else {
        soulGems = GetSaveValue("soulGems", field(4));
        damaged |= IsBroken(soulGems);
        if (fields.size() > 5) timesReset = RecordAmount::ReadCount(fields[5]).value_or(0);
    }
    // The multiplier follows from the soul gems, so it is worked out only after they are loaded.
    RecalculateSoulMultiplier();
    if (damaged) ShowDamagedSave();
}

void CurrencyController::AssignSaveValue(std::string_view key, double value) {
    if (!saveCurrencyMigrated) return;  // not bound (made after its scene loaded): the record alone keeps it
    using Entries = SaveValueDoubleDictionary::Held::element_type;
    // The first assignment creates the dictionary; later ones change the held one in place.
    if (!saveCurrencyMigrated->Value()) saveCurrencyMigrated->SetValue(std::make_shared<Entries>());
    if (const auto& entries = saveCurrencyMigrated->Value()) entries->Set(key, value);
}

// Returns the separate entry when there is one, else the amount passed in, which LoadFromData
// takes from the record. An entry holding 0 still counts as present.
double CurrencyController::GetSaveValue(std::string_view key, double defaultValue) const {
    if (!saveCurrencyMigrated || !saveCurrencyMigrated->IsPopulated() || !saveCurrencyMigrated->Value())
        return defaultValue;
    const double* entry = saveCurrencyMigrated->Value()->Find(key);
    return entry ? *entry : defaultValue;
}

// True for NaN and both infinities; a negative amount is not broken.
bool CurrencyController::IsBroken(double value) { return !std::isfinite(value); }

void CurrencyController::ResetBrokenAmounts() {
    // In the order of the record's fields, so a new player's record gives each its value.
    const std::pair<std::string_view, double*> amounts[] = {{"currentGold", &currentGold},
                                                            {"currentGems", &currentGems},
                                                            {"totalGold", &totalGold},
                                                            {"totalGoldEver", &totalGoldEver},
                                                            {"soulGems", &soulGems}};
    // Indexed in step with `amounts`, so NewPlayerRecord must have at least five fields.
    const std::vector<std::string_view> fresh = SplitFields(NewPlayerRecord);
    for (std::size_t i = 0; i < std::size(amounts); ++i) {
        auto [name, amount] = amounts[i];
        // Sound amounts are kept, so damage to one balance does not cost the player the others.
        if (!IsBroken(*amount)) continue;
        *amount = RecordAmount::Read(fresh[i]).value_or(0);
        engine::Log::Warning("[CurrencyController] The damaged " + std::string(name) + " is reset to " +
                             std::string(fresh[i]));
    }
    // The soul gems may just have been replaced, so the multiplier, texts and listeners are
    // refreshed before the forced save stores the repaired amounts.
    RecalculateSoulMultiplier();
    ShowGold();
    ShowGems();
    AnnounceBalances();
    SaveCurrentCurrency(true);
}

// Changes no amount itself: it opens the screen, if one is set, and raises the shared resetting
// flag.
void CurrencyController::ShowDamagedSave() {
    engine::Log::Warning("[CurrencyController] The stored amounts are damaged");
    if (bugScreen) bugScreen->Open();
    PrestigeState::Resetting() = true;
}

// False as well when the stored value is not bound.
bool CurrencyController::IsRecordPopulated() const { return saveCurrencyData && saveCurrencyData->IsPopulated(); }
