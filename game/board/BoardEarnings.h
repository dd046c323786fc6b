#pragma once
// The board's income figures as progression reads them, and the grants that add to them. The
// board implements it.

class BoardEarnings {
public:
    // The current shop's gold per second.
    virtual double GetTotalGPS() const = 0;
    // The gold per second of the other unlocked shops.
    virtual double GoldFromOtherShops() const = 0;
    virtual double GlobalIncomeMultiplier() const = 0;
    // The gold of every shop over that many seconds, with the global multiplier.
    virtual double GetTotalEarnings(double seconds) const = 0;
    virtual void AddHoursOfIncome(int hours) = 0;
    virtual void IncreaseGlobalMult(int by) = 0;

    // The board of the current scene, null when there is none.
    static BoardEarnings* Find();

protected:
    ~BoardEarnings() = default;
};
