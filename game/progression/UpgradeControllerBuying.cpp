// Buying one level, the automatic and quick upgrades and the board's upgrade hint.
#include <algorithm>
#include <limits>

#include "game/board/ForgeSettings.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/StatTracker.h"
#include "game/progression/UpgradeController.h"
#include "game/screens/AudioManager.h"

// A missing wallet counts as no gold, so prices and hints can still be worked out.
double UpgradeController::Gold() {
    const CurrencyController* wallet = CurrencyController::Instance();
    return wallet ? wallet->GetCurrency(Currency::Gold) : 0.0;
}

// The row button offers a level only below the maximum; a call past it spends nothing either,
// since the board would refuse the level that the gold paid for.
void UpgradeController::Buy(Upgrade upgrade) {
    // The price is taken before Raise moves the level; read afterwards it would be that of the
    // following level.
    const double price = Cost(upgrade, Level(upgrade));
    CurrencyController* wallet = CurrencyController::Instance();
    if (wallet && Gold() >= price && Level(upgrade) < MaxLevel(upgrade)) {
        AudioManager::Play("Click", 1.0f);
        Raise(upgrade);
        wallet->AddCurrency(Currency::Gold, -price);
        SaveUpgrades();
        if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat("upgrades", 1);
    }
    SetupScreen();
}

// The forge level lives on the board, which raises it itself; the other four go through Apply with
// the level they should reach.
void UpgradeController::Raise(Upgrade upgrade) {
    if (upgrade != Upgrade::Forge) {
        Apply(upgrade, Level(upgrade) + 1);
        return;
    }
    if (ForgeSettings* board = ForgeSettings::Find()) board->IncreaseForgeLevel();
}

// Checks the same level and price conditions as Buy, which adds the purchase, the saving and the
// screen refresh.
bool UpgradeController::AutoUpgrade() {
    const double gold = Gold();
    for (Upgrade upgrade : AllUpgrades) {
        const int level = Level(upgrade);
        if (level < MaxLevel(upgrade) && Notified(upgrade) && gold >= Cost(upgrade, level)) {
            Buy(upgrade);
            return true;
        }
    }
    return false;
}

// Each pass starts again at the forge row, so an earlier row is bought until its maximum or the
// gold stops it before a later row gets its turn.
void UpgradeController::QuickUpgrade() {
    int purchases = 0;
    while (purchases < QuickUpgradeLimit && AutoUpgrade()) ++purchases;
}

// Plays the purchases through on a copy of the gold, row by row in the order QuickUpgrade follows.
// With 100 gold and forge prices of 40, 50 and 70, it counts 90 and tries the speed row with the
// remaining 10.
bool UpgradeController::CanAffordAny(double& totalCost) const {
    totalCost = 0;
    double goldLeft = Gold();
    for (Upgrade upgrade : AllUpgrades) {
        if (!Notified(upgrade)) continue;
        for (int level = Level(upgrade); level < MaxLevel(upgrade); ++level) {
            const double price = Cost(upgrade, level);
            // Prices rise with the level, so the rest of this row is out of reach too; a later row
            // may still be cheap enough.
            if (goldLeft < price) break;
            totalCost += price;
            goldLeft -= price;
        }
    }
    return totalCost > 0;
}

double UpgradeController::GetCheapestUpgrade() const {
    double cheapest = std::numeric_limits<double>::max();
    for (Upgrade upgrade : AllUpgrades) {
        const int level = Level(upgrade);
        if (level < MaxLevel(upgrade) && Notified(upgrade)) cheapest = std::min(cheapest, Cost(upgrade, level));
    }
    return cheapest;
}
