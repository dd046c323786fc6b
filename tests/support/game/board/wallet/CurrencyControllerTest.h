#pragma once
// The wallet tests' fixture: the wallet scene with every change event of the wallet recorded
// on request, and a check of all its balances at once.

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/board/wallet/Currency.h"
#include "game/board/wallet/CurrencyController.h"
#include "support/game/board/wallet/WalletSceneTest.h"

namespace testing_support {

struct Balances {
    double gold, gems, totalGold, totalGoldEver, soulGems;
    int timesReset;
};

void ExpectBalances(const CurrencyController& wallet, const Balances& expected);

class CurrencyControllerTest : public WalletSceneTest {
protected:
    // Every change event of the wallet, in order.
    void RecordUpdates();

    std::vector<std::pair<Currency, double>> seen;
    engine::EventHandle updates;
};

}  // namespace testing_support
