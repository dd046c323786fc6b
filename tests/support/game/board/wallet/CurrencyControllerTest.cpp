/*
 * Compares a wallet's balances with expected ones and records its change events.
 */
#include "support/game/board/wallet/CurrencyControllerTest.h"

#include <gtest/gtest.h>

namespace testing_support {

// EXPECT checks carry on after a failure, so one run reports every balance that differs.
void ExpectBalances(const CurrencyController& wallet, const Balances& expected) {
    EXPECT_DOUBLE_EQ(wallet.currentGold, expected.gold);
    EXPECT_DOUBLE_EQ(wallet.currentGems, expected.gems);
    EXPECT_DOUBLE_EQ(wallet.totalGold, expected.totalGold);
    EXPECT_DOUBLE_EQ(wallet.totalGoldEver, expected.totalGoldEver);
    EXPECT_DOUBLE_EQ(wallet.soulGems, expected.soulGems);
    EXPECT_EQ(wallet.timesReset, expected.timesReset);
}

// Changes made before this call are not in `seen`, which is not cleared here either.
void CurrencyControllerTest::RecordUpdates() {
    updates = wallet->onUpdateCurrency.Subscribe([this](Currency c, double v) { seen.emplace_back(c, v); });
}

}  // namespace testing_support
