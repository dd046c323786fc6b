// The board's income through BoardIncome: its multipliers with the wallet's soul gems, the
// tiles' gold per second, the one-second routine and the pop-off styles.
#include "engine/ui/Text.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/Pulsar.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/localisation/Localised.h"
#include "game/screens/AudioManager.h"

double MergeManager::GetMoneyEarnedAtLevel(int level) const { return income.MoneyEarnedAtLevel(level); }

// ---- Multipliers

double MergeManager::SoulMultiplier() const {
    const CurrencyController* wallet = CurrencyController::Instance();
    return wallet ? wallet->soulMultiplier : 1;
}

double MergeManager::GlobalIncomeMultiplier() const {
    return income.GlobalMultiplier(SoulMultiplier(), EventMultiplier);
}

double MergeManager::IncomeMultiplier() const { return income.Multiplier(SoulMultiplier(), EventMultiplier); }

void MergeManager::SetIncomeMultiplier(float value) { income.SetIncomeMultiplier(value); }

void MergeManager::IncreaseGlobalMult(int by) {
    income.IncreaseGlobalMult(by);
    ShowGlobalMult();
    SetGlobalInt("globalMult", income.GlobalMult());
}

void MergeManager::ShowGlobalMult() {
    if (globalMod) globalMod->text = Localised::Format("shop_mult", {std::to_string(income.GlobalMult())});
}

// ---- Board figures

double MergeManager::GetGoldPerSecond() const {
    double total = 0;
    for (const CenterToObject* slot : allSlots)
        if (slot->IsActive()) total += GetMoneyEarnedAtLevel(slot->ItemIndex());
    return total;
}

double MergeManager::GetTotalGPS() const {
    double total = 0;
    for (const CenterToObject* slot : allSlots)
        if (slot->IsActive())
            total += GetMoneyEarnedAtLevel(slot->ItemIndex()) * static_cast<double>(slot->TotalMult());
    return total;
}

double MergeManager::GetTotalEarnings(double seconds) const {
    return GlobalIncomeMultiplier() * ((GetTotalGPS() + goldFromOtherShops) * seconds);
}

void MergeManager::AddHoursOfIncome(int hours) { AddMinutesOfIncome(hours * 60); }

void MergeManager::AddMinutesOfIncome(int minutes) {
    if (CurrencyController* wallet = CurrencyController::Instance())
        wallet->AddGoldWithEffect(GetTotalEarnings(minutes * 60.0));
}

void MergeManager::AddGold(double amount) {
    if (CurrencyController* wallet = CurrencyController::Instance()) wallet->AddCurrency(Currency::Gold, amount);
}

// ---- Pop-offs

void MergeManager::SetIncomeStyle(PopoffStyle style) {
    popoffStyle = style;
    if (!incomeStyleText) return;
    switch (style) {
        case PopoffStyle::Individual:
            incomeStyleText->text = Localised::Text("w_individual");
            break;
        case PopoffStyle::Synced:
            incomeStyleText->text = Localised::Text("w_sync");
            break;
        case PopoffStyle::Off:
            incomeStyleText->text = Localised::Text("w_off");
            break;
    }
}

void MergeManager::CycleIncomeStyle() {
    const int next = (static_cast<int>(popoffStyle) + 1) % 3;
    SetIncomeStyle(static_cast<PopoffStyle>(next));
    SetOption("syncIncome", next);
}

// ---- The one-second routine

engine::Routine MergeManager::UpdateEverySecond() {
    co_await engine::NextFrame{};
    for (;;) {
        ShowSecondsPopoffs();
        if (income.CloseSecond() && AverageIncome() > 0 && incomeDisplay)
            incomeDisplay->Display(CurrencyController::FormatToString(AverageIncome()));
        AddGold(goldFromOtherShops * GlobalIncomeMultiplier());
        co_await engine::WaitForSeconds{1};
    }
}

void MergeManager::ShowSecondsPopoffs() {
    switch (popoffStyle) {
        case PopoffStyle::Off:
            AudioManager::Play("coin", 0.25f);
            break;
        case PopoffStyle::Synced:
            for (const BoardIncome::Popoff& popoff : income.TakePopoffs())
                popoff.slot->DisplayPopoff(popoff.amount, popoff.multiplier);
            break;
        case PopoffStyle::Individual:
            break;
    }
}

double MergeManager::AverageIncome() const { return income.Average(); }
