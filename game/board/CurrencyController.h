#pragma once
// The wallet: gold, gems and soul gems as doubles, the lifetime totals and the prestige
// arithmetic. FormatToString is the one way the game shows an amount.

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/board/Currency.h"

// Smallest form of the balances: held in memory only, not yet stored or shown.
class CurrencyController : public engine::Behaviour {
    VORN_CLASS(CurrencyController, engine::Behaviour)

public:
    // The instance stored at start, else the one in the scene (null when there is none).
    static CurrencyController* Instance();

    // ---- Balances. A negative amount spends; callers check the balance first.
    void AddCurrency(Currency currency, double amount);
    double GetCurrency(Currency currency) const;
    void AddGoldWithEffect(double toAdd);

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

    // ---- Prestige arithmetic
    // Soul gems a reset gives for the gold earned since the last one.
    static double GetSoulGemsToAdd(double fromGold);
    static double SoulMultiplierFor(double soulGems);

    double currentGold = 0;
    double currentGems = 0;
    double soulGems = 0;

protected:
    void Start() override;
};
