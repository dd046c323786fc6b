#pragma once
// The wallet: gold, gems and soul gems as doubles, the lifetime totals and the prestige
// arithmetic. FormatToString is the one way the game shows an amount.
//
// Stored as the record "CurrencyData" through the save bridge ("50;10;50;50;0;0" for a new
// player), with the balances also in the dictionary save value, whose entries win on load.
// Whoever reaches the wallet through Instance() before its own start (the board's start adds
// zero amounts) makes it load first, so no one stores zeros over balances not yet loaded.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/Currency.h"

namespace engine {
class TypeRegistry;
}
namespace Vorn::Save {
class SaveValueInt;
class SaveValueDouble;
class SaveValueString;
}  // namespace Vorn::Save
class SaveValueDoubleDictionary;
class UIScreen;

class CurrencyController : public engine::Behaviour {
    VORN_CLASS(CurrencyController, engine::Behaviour)

public:
    static constexpr std::string_view NewPlayerRecord = "50;10;50;50;0;0";

    // The instance stored at start, else the one in the scene (null when there is none),
    // loaded either way.
    static CurrencyController* Instance();

    // ---- Balances. A negative amount spends; callers check the balance first.
    void AddCurrency(Currency currency, double amount);
    double GetCurrency(Currency currency) const;
    void AddGold(int amount) { AddCurrency(Currency::Gold, amount); }
    void AddGems(int amount) { AddCurrency(Currency::Gems, amount); }
    void AddGoldWithEffect(double toAdd);
    void AddGemsEffect(double gems);
    void AddGemsWithEffect(int gems) { AddGemsEffect(gems); }

    // ---- Prestige
    double GetSoulGemsToAdd() const { return GetSoulGemsToAdd(totalGold); }
    static double GetSoulGemsToAdd(double fromGold);
    static double SoulMultiplierFor(double soulGems);
    // The wallet's side of a reset: soul gems for the round's gold, gold back to 50, saved.
    void ResetCurrency();
    // After soul gems were spent.
    void RecalculateSoulMultiplier() { soulMultiplier = SoulMultiplierFor(soulGems); }

    // ---- Storage
    void SaveCurrentCurrency(bool forceSave);
    void LoadCurrentCurrency();
    std::string GetSaveData() const;
    void LoadFromData(std::string_view data);
    void AssignSaveValue(std::string_view key, double value);
    double GetSaveValue(std::string_view key, double defaultValue) const;
    static bool IsBroken(double value);
    // The damaged-save screen's repair: every amount that is not a number takes a new player's
    // value, the others stay; then shown, announced and saved at once.
    void ResetBrokenAmounts();

    // ---- Number texts
    static constexpr int SuffixCount = 83;
    static const std::array<std::string_view, SuffixCount>& Suffixes();
    // The scientific form when the player chose it, else the suffix form.
    static std::string FormatToString(double value);
    // 1.23m, 45.6A; from 10^249 the exponential form 1.00e+249.
    static std::string CurrencyToString(double valueToConvert);
    // Below 1000 the whole number, then 1,234, then 1.23e4.
    static std::string GetScientificFormat(double value);
    static std::string GetScientificFormatAlt(double value);

    double currentGold = 0;
    double currentGems = 0;
    double soulGems = 0;
    double totalGold = 0;      // earned since the last reset
    double totalGoldEver = 0;  // earned ever
    double soulMultiplier = 1;
    int timesReset = 0;
    bool initialised = false;

    // Scene data.
    engine::Text* goldText = nullptr;
    engine::Text* gemsText = nullptr;
    UIScreen* bugScreen = nullptr;  // shown when stored amounts are damaged
    engine::Event<> onAddGoldSpecial;
    engine::Event<> onAddGemsSpecial;

    // After every change of gold or gems: the currency and its new balance.
    engine::Event<Currency, double> onUpdateCurrency;

    // Filled by the save registry; their keys stand in CurrencyController.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueString* saveCurrencyData = nullptr;
    Vorn::Save::SaveValueDouble* saveTotalCurrencyEver = nullptr;
    SaveValueDoubleDictionary* saveCurrencyMigrated = nullptr;
    // No longer read or written, but installed games hold its key, so it stays marked and
    // travels with the save state.
    Vorn::Save::SaveValueInt* saveNewUser = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowGold();
    void ShowGems();
    void ShowDamagedSave();
    // Raises onUpdateCurrency for each currency with its balance.
    void AnnounceBalances();
    bool IsRecordPopulated() const;
    void EnsureLoaded();
};
