#pragma once
// The board's income figures: what an item level earns in the current shop, the chain of
// multipliers (soul gems, the global multiplier, events, the forge's and the doubling boost's),
// the amounts the tiles reported this second with the last ten seconds of them, and the
// payments queued to show together once a second.

#include <cstddef>
#include <vector>

class CenterToObject;

class BoardIncome {
public:
    // One tile's payment, shown with the others at the next second.
    struct Popoff {
        CenterToObject* slot = nullptr;
        double amount = 0;
        float multiplier = 1;
    };

    // The item ladder's level whose income is the curve's first.
    void SetIncomeStart(int level) { incomeStart = level; }
    double MoneyEarnedAtLevel(int level) const;

    double GlobalMultiplier(double soulMultiplier, float eventMultiplier) const;
    // The global one with the forge's and the boost's.
    double Multiplier(double soulMultiplier, float eventMultiplier) const;
    int GlobalMult() const { return globalIncomeMultiplier; }
    // A stored value below 2 is none.
    void LoadGlobalMult(int stored) { globalIncomeMultiplier = stored < 2 ? 1 : stored; }
    // The first rise replaces the 1 it starts from.
    void IncreaseGlobalMult(int by);
    // Never below 1.
    void SetIncomeMultiplier(float value);
    void SetBoost(float value) { bonusMultiplier = value; }

    void Consolidate(double amount) { consolidatedIncome += amount; }
    double LastConsolidated() const { return lastConsolidatedIncome; }
    // The second ends: its amount joins the last ten and counting starts again. True when the
    // second earned anything.
    bool CloseSecond();
    // The mean of the last (up to ten) seconds.
    double Average() const;
    void ClearHistory() { incomeOverLastPeriod.clear(); }

    void AddPopoff(CenterToObject* slot, double amount, float multiplier) {
        popoffs.push_back({slot, amount, multiplier});
    }
    std::size_t QueuedPopoffCount() const { return popoffs.size(); }
    // The queued payments, in their order; the queue is empty after.
    std::vector<Popoff> TakePopoffs();
    void ClearPopoffs() { popoffs.clear(); }

private:
    int incomeStart = 0;
    int globalIncomeMultiplier = 1;
    float incomeMultiplier = 1, bonusMultiplier = 1;
    double consolidatedIncome = 0, lastConsolidatedIncome = 0;
    std::vector<double> incomeOverLastPeriod;
    std::vector<Popoff> popoffs;
};
