#include "game/board/wallet/CurrencyController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/locale/NumberCulture.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/board/wallet/NumberStyle.h"
#include "game/progression/SoulGemMenu.h"
#include "support/game/board/wallet/WalletSceneTest.h"

namespace {

using testing_support::WalletSceneTest;

struct Balances {
    double gold, gems, totalGold, totalGoldEver, soulGems;
    int timesReset;
};

void ExpectBalances(const CurrencyController& wallet, const Balances& expected) {
    EXPECT_DOUBLE_EQ(wallet.currentGold, expected.gold);
    EXPECT_DOUBLE_EQ(wallet.currentGems, expected.gems);
    EXPECT_DOUBLE_EQ(wallet.totalGold, expected.totalGold);
    EXPECT_DOUBLE_EQ(wallet.totalGoldEver, expected.totalGoldEver);
    EXPECT_DOUBLE_EQ(wallet.soulGems, expected.soulGems);
    EXPECT_EQ(wallet.timesReset, expected.timesReset);
}

class CurrencyControllerTest : public WalletSceneTest {
protected:
    // Every change event of the wallet, in order.
    void RecordUpdates() {
        updates = wallet->onUpdateCurrency.Subscribe([this](Currency c, double v) { seen.emplace_back(c, v); });
    }

    std::vector<std::pair<Currency, double>> seen;
    engine::EventHandle updates;
};

// ---- Start-up

TEST_F(CurrencyControllerTest, ANewPlayerGetsFiftyGoldTenGemsAndTheTutorial) {
    StartGame();
    ExpectBalances(*wallet, {50, 10, 50, 50, 0, 0});
    EXPECT_DOUBLE_EQ(wallet->soulMultiplier, 1);
    EXPECT_TRUE(wallet->initialised);
    EXPECT_EQ(CurrencyController::Instance(), wallet);
    EXPECT_EQ(goldText->text, "50");
    EXPECT_EQ(gemsText->text, "10");
    EXPECT_EQ(tutorialsBegun, 0);  // one frame later
    Step();
    EXPECT_EQ(tutorialsBegun, 1);
    EXPECT_FALSE(bugScreen->IsOpen());
}

TEST_F(CurrencyControllerTest, AReturningPlayerGetsNoTutorial) {
    StartGame();
    auto next = Restart();
    StepFrames(2);
    EXPECT_EQ(tutorialsBegun, 0);
    ExpectBalances(*wallet, {50, 10, 50, 50, 0, 0});
}

// A component that starts before the wallet and adds to it at once, as the board does.
class EarlyAdder : public engine::Behaviour {
protected:
    void Start() override { CurrencyController::Instance()->AddCurrency(Currency::Gold, 0); }
};

TEST_F(CurrencyControllerTest, AComponentThatStartsFirstFindsTheWalletLoaded) {
    engine::PlayerPrefs::SetString("CurrencyData", "500;20;700;900;0;0");
    AddScene("Game", [this](engine::Scene&) {
        engine::GameObject::Create("Board")->AddComponent<EarlyAdder>();
        wallet = engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        wallet->onUpdateCurrency.Add([this](Currency c, double v) { seen.emplace_back(c, v); });
    });
    LoadNow("Game");
    ExpectBalances(*wallet, {500, 20, 700, 900, 0, 0});
    EXPECT_DOUBLE_EQ(wallet->GetSaveValue("currentGold", -1), 500);
    // The load's three events once, then the board's addition.
    EXPECT_EQ(seen, (std::vector<std::pair<Currency, double>>{
                        {Currency::Gold, 500}, {Currency::Gems, 20}, {Currency::SoulGems, 0}, {Currency::Gold, 500}}));
}

// ---- Balances

TEST_F(CurrencyControllerTest, EarningGoldRaisesBothTotalsAndSpendingNeither) {
    StartGame();
    RecordUpdates();
    wallet->AddCurrency(Currency::Gold, 1950);
    ExpectBalances(*wallet, {2000, 10, 2000, 2000, 0, 0});
    EXPECT_DOUBLE_EQ(stats->GetStat("gold"), 2000);
    EXPECT_EQ(goldText->text, "2k");

    wallet->AddCurrency(Currency::Gold, -500);
    ExpectBalances(*wallet, {1500, 10, 2000, 2000, 0, 0});
    EXPECT_DOUBLE_EQ(stats->GetStat("goldSpent"), 500);
    EXPECT_DOUBLE_EQ(stats->GetStat("gold"), 2000);
    EXPECT_EQ(goldText->text, "1.5k");
    EXPECT_DOUBLE_EQ(wallet->GetSaveValue("currentGold", -1), 1500);
    EXPECT_DOUBLE_EQ(wallet->GetSaveValue("totalGold", -1), 2000);
    EXPECT_DOUBLE_EQ(wallet->GetSaveValue("totalGoldEver", -1), 2000);
    EXPECT_EQ(seen, (std::vector<std::pair<Currency, double>>{{Currency::Gold, 2000}, {Currency::Gold, 1500}}));
}

TEST_F(CurrencyControllerTest, GemsCountAsEarnedOrSpent) {
    StartGame();
    RecordUpdates();
    wallet->AddCurrency(Currency::Gems, 15);
    wallet->AddCurrency(Currency::Gems, -5);
    EXPECT_DOUBLE_EQ(wallet->currentGems, 20);
    EXPECT_DOUBLE_EQ(stats->GetStat("gemsEarned"), 15);
    EXPECT_DOUBLE_EQ(stats->GetStat("gemsSpent"), 5);
    EXPECT_EQ(gemsText->text, "20");
    EXPECT_DOUBLE_EQ(wallet->GetSaveValue("currentGems", -1), 20);
    EXPECT_EQ(seen, (std::vector<std::pair<Currency, double>>{{Currency::Gems, 25}, {Currency::Gems, 20}}));
}

TEST_F(CurrencyControllerTest, SoulGemsDoNotChangeThroughAddCurrency) {
    StartGame();
    RecordUpdates();
    wallet->AddCurrency(Currency::SoulGems, 7);
    EXPECT_DOUBLE_EQ(wallet->soulGems, 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(CurrencyControllerTest, AddingNothingRedrawsTheHudInTheChosenForm) {
    StartGame();
    wallet->AddCurrency(Currency::Gold, 12345 - 50);
    EXPECT_EQ(goldText->text, "12.3k");
    NumberStyle::Scientific() = true;
    wallet->AddCurrency(Currency::Gold, 0);
    EXPECT_EQ(goldText->text, "1.23e4");
}

TEST_F(CurrencyControllerTest, AnUnknownCurrencyIsAnError) {
    StartGame();
    const auto unknown = static_cast<Currency>(7);
    EXPECT_EQ(wallet->GetCurrency(unknown), 0);
    wallet->AddCurrency(unknown, 5);
    EXPECT_EQ(ErrorCount(), 2u);
    ExpectBalances(*wallet, {50, 10, 50, 50, 0, 0});
}

// ---- The stored record

TEST_F(CurrencyControllerTest, TheRecordIsWrittenWithAPointInEveryCulture) {
    engine::NumberCulture::Set(",", ".");
    StartGame();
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
    wallet->AddCurrency(Currency::Gold, -0.5);
    wallet->AddCurrency(Currency::Gems, 41);
    const std::string record = wallet->GetSaveData();
    auto next = Restart();
    ExpectBalances(*wallet, {1e20 + 50 - 0.5, 51, 1e20 + 50, 1e20 + 1e9, 5, 1});
    EXPECT_DOUBLE_EQ(wallet->soulMultiplier, 1.05);
    EXPECT_EQ(wallet->GetSaveData(), record);
}

struct RecordCase {
    const char* record;
    Balances expected;
};

class CurrencyRecordTest : public CurrencyControllerTest, public testing::WithParamInterface<RecordCase> {};

// Records of older versions and other cultures, read by a player with no newer entries.
TEST_P(CurrencyRecordTest, ReadsTheStoredRecord) {
    engine::NumberCulture::Set(".", ",");
    engine::PlayerPrefs::SetString("CurrencyData", GetParam().record);
    StartGame();
    ExpectBalances(*wallet, GetParam().expected);
    EXPECT_FALSE(bugScreen->IsOpen());
    StepFrames(2);
    EXPECT_EQ(tutorialsBegun, 0);
}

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
    SoulGemMenu::resetting() = false;
    engine::PlayerPrefs::SetString("CurrencyData", GetParam().record);
    StartGame();
    EXPECT_EQ(bugScreen->IsOpen(), GetParam().damaged);
    EXPECT_EQ(SoulGemMenu::resetting(), GetParam().damaged);
    EXPECT_EQ(wallet->GetSaveData(), GetParam().record);  // the amounts stay as loaded
}

INSTANTIATE_TEST_SUITE_P(Records, CurrencyDamageTest,
                         testing::Values(DamageCase{"NaN;10;50;50;0;0", true},
                                         DamageCase{"50;10;Infinity;50;0;0", true},
                                         DamageCase{"50;10;50;50;-Infinity;0", true},
                                         DamageCase{"50;NaN;50;50;0;0", false},  // gems and lifetime gold
                                         DamageCase{"50;10;50;NaN;0;0", false}, DamageCase{"50;10;50;50;0;0", false}));

// ---- Prestige

TEST_F(CurrencyControllerTest, APrestigeResetTurnsTheRoundsGoldIntoSoulGems) {
    StartGame();
    wallet->AddCurrency(Currency::Gold, 1e9 - 50);
    RecordUpdates();
    wallet->ResetCurrency();
    ExpectBalances(*wallet, {50, 10, 50, 1e9, 5, 1});
    EXPECT_DOUBLE_EQ(wallet->soulMultiplier, 1.05);
    EXPECT_EQ(goldText->text, "50");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(FileTags().GetString("CurrencyData"), "50;10;50;1000000000;5;1");

    wallet->soulGems = 0;  // spent in the soul-gem shop
    wallet->RecalculateSoulMultiplier();
    EXPECT_DOUBLE_EQ(wallet->soulMultiplier, 1);
}

TEST_F(CurrencyControllerTest, PausingWritesTheRecordAtOnce) {
    StartGame();
    wallet->AddCurrency(Currency::Gems, 90);
    GoToBackground();
    EXPECT_EQ(FileTags().GetString("CurrencyData"), "50;100;50;50;0;0");
}

}  // namespace
