// Base income, the multiplier chain and the one-second routine.
#include <algorithm>
#include <numeric>

#include "game/board/CenterToObject.h"
#include "game/board/CurrencyController.h"
#include "game/board/IncomeCurve.h"
#include "game/board/MergeManager.h"
#include "game/board/Pulsar.h"
#include "game/screens/AudioManager.h"

double MergeManager::GetMoneyEarnedAtLevel(int level) const { return IncomeCurve::MoneyEarnedAtLevel(level, incomeStart); }

double MergeManager::GlobalIncomeMultiplier() const {
    return SoulMultiplier() * globalIncomeMultiplier * static_cast<double>(EventMultiplier);
}

double MergeManager::IncomeMultiplier() const {
    return GlobalIncomeMultiplier() * static_cast<double>(incomeMultiplier) * static_cast<double>(bonusMultiplier);
}

double MergeManager::GetGoldPerSecond() const {
    double total = 0;
    for (const CenterToObject* slot : allSlots)
        if (slot->IsActive()) total += GetMoneyEarnedAtLevel(slot->ItemIndex());
    return total;
}

double MergeManager::GetTotalGPS() const {
    double total = 0;
    for (const CenterToObject* slot : allSlots)
        if (slot->IsActive()) total += GetMoneyEarnedAtLevel(slot->ItemIndex()) * static_cast<double>(slot->TotalMult());
    return total;
}

double MergeManager::GetTotalEarnings(double seconds) const {
    return GlobalIncomeMultiplier() * ((GetTotalGPS() + goldFromOtherShops) * seconds);
}

void MergeManager::SetIncomeMultiplier(float value) { incomeMultiplier = std::max(value, 1.0f); }

void MergeManager::IncreaseGlobalMult(int by) {
    globalIncomeMultiplier = globalIncomeMultiplier == 1 ? by : globalIncomeMultiplier + by;
    SetGlobalInt("globalMult", globalIncomeMultiplier);
    ShowGlobalMult();
}

void MergeManager::AddHoursOfIncome(int hours) {
    if (CurrencyController* wallet = CurrencyController::Instance())
        wallet->AddGoldWithEffect(GetTotalEarnings(hours * 3600.0));
}

engine::Routine MergeManager::UpdateEverySecond() {
    co_await engine::NextFrame{};
    for (;;) {
        ShowSecondsPopoffs();
        incomeOverLastPeriod.push_back(consolidatedIncome);
        if (incomeOverLastPeriod.size() > 10) incomeOverLastPeriod.erase(incomeOverLastPeriod.begin());
        if (consolidatedIncome > 0 && AverageIncome() > 0 && incomeDisplay)
            incomeDisplay->Display(CurrencyController::FormatToString(AverageIncome()));
        lastConsolidatedIncome = consolidatedIncome;
        consolidatedIncome = 0;
        AddGold(goldFromOtherShops * GlobalIncomeMultiplier());
        co_await engine::WaitForSeconds{1};
    }
}

void MergeManager::ShowSecondsPopoffs() {
    switch (popoffStyle) {
        case PopoffStyle::Off: AudioManager::Play("coin", 0.25f); break;
        case PopoffStyle::Synced:
            for (const PopoffData& popoff : popoffs) popoff.slot->DisplayPopoff(popoff.amount, popoff.multiplier);
            popoffs.clear();
            break;
        case PopoffStyle::Individual: break;
    }
}

double MergeManager::AverageIncome() const {
    if (incomeOverLastPeriod.empty()) return 0;
    return std::accumulate(incomeOverLastPeriod.begin(), incomeOverLastPeriod.end(), 0.0) /
           static_cast<double>(incomeOverLastPeriod.size());
}

double MergeManager::SoulMultiplier() const {
    const CurrencyController* wallet = CurrencyController::Instance();
    return wallet ? wallet->soulMultiplier : 1.0;
}

void MergeManager::AddGold(double amount) {
    if (CurrencyController* wallet = CurrencyController::Instance()) wallet->AddCurrency(Currency::Gold, amount);
}
