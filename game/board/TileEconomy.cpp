/*
 * Counts down to a payment each second and works out its amount; doubled payments in a row build a
 * streak, which an ordinary one resets to 1.
 */
#include "game/board/TileEconomy.h"

#include "game/board/IncomeCurve.h"

bool TileEconomy::Tick(float deltaTime) {
    timeUntilIncome -= deltaTime;
    if (timeUntilIncome >= 0) return false;
    // Adding keeps the overshoot: -0.02 becomes 0.98, so payments don't drift late.
    timeUntilIncome += 1;
    return true;
}

double TileEconomy::Pay(double boardMultiplier, float draw) {
    double amount = income * boardMultiplier * shares.incomeMult;
    if (draw < shares.doubleChance) {
        streak = IncomeCurve::NextStreak(streak);
        amount *= streak;
    } else {
        streak = 1;
    }
    lastIncome = amount;
    return amount;
}
