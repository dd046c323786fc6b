/*
 * Turns reported amounts into per-second figures and combines the income multipliers. Amounts
 * gather through Consolidate until CloseSecond moves them into the history that Average reads, so
 * CloseSecond has to be called once a second for the figures to hold.
 */
#include "game/board/BoardIncome.h"

#include <algorithm>
#include <numeric>

#include "game/board/IncomeCurve.h"

namespace {

constexpr std::size_t SecondsAveraged = 10;

}  // namespace

double BoardIncome::MoneyEarnedAtLevel(int level) const { return IncomeCurve::MoneyEarnedAtLevel(level, incomeStart); }

double BoardIncome::GlobalMultiplier(double soulMultiplier, float eventMultiplier) const {
    return soulMultiplier * globalIncomeMultiplier * static_cast<double>(eventMultiplier);
}

double BoardIncome::Multiplier(double soulMultiplier, float eventMultiplier) const {
    return GlobalMultiplier(soulMultiplier, eventMultiplier) * static_cast<double>(incomeMultiplier) *
           static_cast<double>(bonusMultiplier);
}

void BoardIncome::IncreaseGlobalMult(int by) {
    // Two rises by 2 give 2 and then 4; plain adding from 1 would give 3 and 5.
    globalIncomeMultiplier = globalIncomeMultiplier == 1 ? by : globalIncomeMultiplier + by;
}

void BoardIncome::SetIncomeMultiplier(float value) { incomeMultiplier = std::max(value, 1.0f); }

bool BoardIncome::CloseSecond() {
    incomeOverLastPeriod.push_back(consolidatedIncome);
    // The eleventh entry pushes out the oldest.
    if (incomeOverLastPeriod.size() > SecondsAveraged) incomeOverLastPeriod.erase(incomeOverLastPeriod.begin());
    lastConsolidatedIncome = consolidatedIncome;
    consolidatedIncome = 0;
    return lastConsolidatedIncome > 0;
}

double BoardIncome::Average() const {
    if (incomeOverLastPeriod.empty()) return 0;
    // Divides by the seconds actually held: 10, 20 and 30 average 20 even before ten seconds have
    // passed.
    return std::accumulate(incomeOverLastPeriod.begin(), incomeOverLastPeriod.end(), 0.0) /
           static_cast<double>(incomeOverLastPeriod.size());
}

std::vector<BoardIncome::Popoff> BoardIncome::TakePopoffs() {
    // Hands the whole batch over without copying it; later payments start a new one.
    std::vector<Popoff> taken = std::move(popoffs);
    popoffs.clear();
    return taken;
}
