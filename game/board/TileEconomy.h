#pragma once
// What a tile earns: its item's income, paid once a second while it holds an item, raised by
// the board's multipliers and its runes' share, and doubled on the double chance in a streak
// that grows while the draws keep hitting.

#include "game/board/TileRunes.h"

class TileEconomy {
public:
    void SetIncome(double value) { income = value; }
    double Income() const { return income; }
    void SetShares(const RuneShares& value) { shares = value; }
    float TotalMult() const { return shares.incomeMult + shares.doubleChance; }
    float SpawnRate() const { return shares.spawnRate; }

    // Runs the second; true when a payment is due (the excess stays for the next).
    bool Tick(float deltaTime);
    // The payment of one second with the board's multiplier and a draw in [0, 1).
    double Pay(double boardMultiplier, float draw);
    float Streak() const { return streak; }
    // The last payment; below 0 while the tile has paid nothing since it was emptied.
    double LastIncome() const { return lastIncome; }
    void ForgetLastIncome() { lastIncome = -1; }

private:
    double income = 1;
    RuneShares shares;
    float streak = 1;
    float timeUntilIncome = 1;
    double lastIncome = -1;
};
