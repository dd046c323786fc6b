/*
 * Checks how the wallet is stored: a record of six fields joined by semicolons, and newer entries
 * that take precedence over it. The fields are gold, gems, gold of this round, gold ever, soul
 * gems and number of resets, and Balances lists them in the same order. Stored text has to be set
 * before StartGame, because the wallet reads it while starting.
 */
#include "game/board/wallet/CurrencyController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/locale/NumberCulture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/progression/SoulGemMenu.h"
#include "support/game/board/wallet/CurrencyControllerTest.h"

namespace {

using testing_support::Balances;
using testing_support::CurrencyControllerTest;
using testing_support::ExpectBalances;

// ---- The stored record

TEST_F(CurrencyControllerTest, TheRecordIsWrittenWithAPointInEveryCulture) {
    engine::NumberCulture::Set(",", ".");
    StartGame();
    // A new player's 50 gold and 10 gems are part of the record: 50 + 1184.5 gives 1234.5 and 10 +
    // 0.25 gives 10.25.
    wallet->AddCurrency(Currency::Gold, 1184.5);
    wallet->AddCurrency(Currency::Gems, 0.25);
    wallet->soulGems = 3.5;
    wallet->timesReset = 2;
    wallet->SaveCurrentCurrency(true);
    EXPECT_EQ(FileTags().GetString("CurrencyData"), "1234.5;10.25;1234.5;1234.5;3.5;2");
    EXPECT_DOUBLE_EQ(FileTags().GetDouble("totalMoneyEver"), 1234.5);
}

TEST_F(CurrencyControllerTest, BalancesComeBackAfterARestart) {
    StartGame();
    wallet->AddCurrency(Currency::Gold, 1e9 - 50);
    wallet->ResetCurrency();
    wallet->AddCurrency(Currency::Gold, 1e20);
    // Spending touches the balance and neither gold total. At 1e20 neighbouring doubles lie 16384
    // apart, so 50 and 0.5 are lost in rounding here, and the expected sums below lose them in the
    // same way.
    wallet->AddCurrency(Currency::Gold, -0.5);
    wallet->AddCurrency(Currency::Gems, 41);
    const std::string record = wallet->GetSaveData();
    auto next = Restart();
    ExpectBalances(*wallet, {1e20 + 50 - 0.5, 51, 1e20 + 50, 1e20 + 1e9, 5, 1});
    EXPECT_DOUBLE_EQ(wallet->soulMultiplier, 1.05);
    // Compares the text itself, so loading and writing again must not change a single digit.
    EXPECT_EQ(wallet->GetSaveData(), record);
}

struct RecordCase {
    const char* record;
    Balances expected;
};

class CurrencyRecordTest : public CurrencyControllerTest, public testing::WithParamInterface<RecordCase> {};

// Records of older versions and other cultures, read by a player with no newer entries.
TEST_P(CurrencyRecordTest, ReadsTheStoredRecord) {
    // The culture uses a point while some records use a comma, so the reader has to accept both,
    // whatever the device is set to.
    engine::NumberCulture::Set(".", ",");
    engine::PlayerPrefs::SetString("CurrencyData", GetParam().record);
    StartGame();
    ExpectBalances(*wallet, GetParam().expected);
    EXPECT_FALSE(bugScreen->IsOpen());
    // The tutorial begins one frame after the start, so it needs frames to show up. Even a record
    // in which nothing parses marks a returning player, who gets neither the tutorial nor the
    // starting 50 gold.
    StepFrames(2);
    EXPECT_EQ(tutorialsBegun, 0);
}

// A field that cannot be read becomes 0 by itself and does not spoil its neighbours: "100;5" keeps
// 100 gold and 5 gems and leaves the other four at 0.
INSTANTIATE_TEST_SUITE_P(
    Records, CurrencyRecordTest,
    testing::Values(RecordCase{"50;10;50;50;0;0", {50, 10, 50, 50, 0, 0}},
                    RecordCase{"1234,5;10,25;1234,5;5000,75;3,5;2", {1234.5, 10.25, 1234.5, 5000.75, 3.5, 2}},
                    RecordCase{"1E+20;1e+3;1,5E+20;2.5e+20;0;1", {1e20, 1000, 1.5e20, 2.5e20, 0, 1}},
                    RecordCase{"100;5;100;200", {100, 5, 100, 200, 0, 0}},    // before soul gems
                    RecordCase{"100;5;100;200;4", {100, 5, 100, 200, 4, 0}},  // before resets were counted
                    RecordCase{"100;5", {100, 5, 0, 0, 0, 0}},                // missing fields do not parse
                    RecordCase{"abc;;1.2.3;x;y;z", {0, 0, 0, 0, 0, 0}}, RecordCase{"", {0, 0, 0, 0, 0, 0}}));

TEST_F(CurrencyControllerTest, TheNewerEntriesWinOverTheRecord) {
    // The record is written on pause and after a reset; the entries follow every change.
    engine::PlayerPrefs::SetString("CurrencyData", "50;10;50;50;2;1");
    // These entries hold gold, gems and gold ever. The round's gold, the soul gems and the reset
    // count are not among them, so 50, 2 and 1 still come from the record.
    engine::PlayerPrefs::SetString("CurrencyControllerNewCurrencyData",
                                   R"({"currentGold":1000.5,"currentGems":15.0,"totalGoldEver":3000.0})");
    StartGame();
    ExpectBalances(*wallet, {1000.5, 15, 50, 3000, 2, 1});
}

struct DamageCase {
    const char* record;
    bool damaged;
};

class CurrencyDamageTest : public CurrencyControllerTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(CurrencyDamageTest, DamagedAmountsShowTheDamagedSaveScreen) {
    // The flag is static, so it is cleared first; a value left true from before would look like
    // the result of a damaged record.
    SoulGemMenu::resetting() = false;
    engine::PlayerPrefs::SetString("CurrencyData", GetParam().record);
    StartGame();
    EXPECT_EQ(bugScreen->IsOpen(), GetParam().damaged);
    EXPECT_EQ(SoulGemMenu::resetting(), GetParam().damaged);
    EXPECT_EQ(wallet->GetSaveData(), GetParam().record);  // the amounts stay as loaded
}

// NaN or an infinity counts as damage in gold, in the round's gold and in soul gems.
INSTANTIATE_TEST_SUITE_P(Records, CurrencyDamageTest,
                         testing::Values(DamageCase{"NaN;10;50;50;0;0", true},
                                         DamageCase{"50;10;Infinity;50;0;0", true},
                                         DamageCase{"50;10;50;50;-Infinity;0", true},
                                         DamageCase{"50;NaN;50;50;0;0", false},  // gems and lifetime gold
                                         DamageCase{"50;10;50;NaN;0;0", false}, DamageCase{"50;10;50;50;0;0", false}));

}  // namespace
