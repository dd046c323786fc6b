/*
 * Checks the wallet at work, from start-up through earning, spending and prestige to the write on
 * pause. A test starts the game, calls the wallet and compares what follows from it: balances,
 * statistics, HUD texts, saved entries and update events. Where RecordUpdates is used it comes
 * after StartGame, which keeps the events of the load out of the list. Spending is an AddCurrency
 * call with a negative amount.
 */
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
#include "support/game/board/wallet/CurrencyControllerTest.h"

namespace {

using testing_support::Balances;
using testing_support::CurrencyControllerTest;
using testing_support::ExpectBalances;

// ---- Start-up

TEST_F(CurrencyControllerTest, ANewPlayerGetsFiftyGoldTenGemsAndTheTutorial) {
    StartGame();
    // The starting 50 gold also counts towards both gold totals, the round's and the lifetime one.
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
    // The second start finds the first one's data, so the starting amounts must not be granted
    // again: gold stays 50 and does not become 100.
    auto next = Restart();
    StepFrames(2);
    EXPECT_EQ(tutorialsBegun, 0);
    ExpectBalances(*wallet, {50, 10, 50, 50, 0, 0});
}

// A component that starts before the wallet and adds to it at once, as the board does.
class EarlyAdder : public engine::Behaviour {
protected:
    // Adding 0 changes no balance but still raises an event with the current one, so a wallet that
    // had not loaded yet would give itself away by reporting something other than 500.
    void Start() override { CurrencyController::Instance()->AddCurrency(Currency::Gold, 0); }
};

TEST_F(CurrencyControllerTest, AComponentThatStartsFirstFindsTheWalletLoaded) {
    engine::PlayerPrefs::SetString("CurrencyData", "500;20;700;900;0;0");
    AddScene("Game", [this](engine::Scene&) {
        engine::GameObject::Create("Board")->AddComponent<EarlyAdder>();
        wallet = engine::GameObject::Create("Wallet")->AddComponent<CurrencyController>();
        // The listener is attached while the scene is being built, before the components start;
        // attached after LoadNow it would miss the events of the load.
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
    // This statistic includes the starting 50. Spending does not lower it but is counted in
    // goldSpent, as a positive number.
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
    // An event carries the new balance and not the change: 2000 after adding 1950 to 50, then 1500
    // after spending 500.
    EXPECT_EQ(seen, (std::vector<std::pair<Currency, double>>{{Currency::Gold, 2000}, {Currency::Gold, 1500}}));
}

TEST_F(CurrencyControllerTest, GemsCountAsEarnedOrSpent) {
    StartGame();
    RecordUpdates();
    wallet->AddCurrency(Currency::Gems, 15);
    wallet->AddCurrency(Currency::Gems, -5);
    EXPECT_DOUBLE_EQ(wallet->currentGems, 20);
    // The 10 gems a new player starts with do not count as earned, while the starting gold does
    // appear in its statistic.
    EXPECT_DOUBLE_EQ(stats->GetStat("gemsEarned"), 15);
    EXPECT_DOUBLE_EQ(stats->GetStat("gemsSpent"), 5);
    EXPECT_EQ(gemsText->text, "20");
    EXPECT_DOUBLE_EQ(wallet->GetSaveValue("currentGems", -1), 20);
    EXPECT_EQ(seen, (std::vector<std::pair<Currency, double>>{{Currency::Gems, 25}, {Currency::Gems, 20}}));
}

TEST_F(CurrencyControllerTest, SoulGemsDoNotChangeThroughAddCurrency) {
    StartGame();
    RecordUpdates();
    // The call is ignored without an event. Soul gems come from a prestige reset instead.
    wallet->AddCurrency(Currency::SoulGems, 7);
    EXPECT_DOUBLE_EQ(wallet->soulGems, 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(CurrencyControllerTest, AddingNothingRedrawsTheHudInTheChosenForm) {
    StartGame();
    wallet->AddCurrency(Currency::Gold, 12345 - 50);
    EXPECT_EQ(goldText->text, "12.3k");
    NumberStyle::Scientific() = true;
    // The amount stays the same, but the HUD text is written again, which brings a changed number
    // style onto the screen.
    wallet->AddCurrency(Currency::Gold, 0);
    EXPECT_EQ(goldText->text, "1.23e4");
}

TEST_F(CurrencyControllerTest, AnUnknownCurrencyIsAnError) {
    StartGame();
    // 7 matches no currency. The read returns 0 and the add changes nothing, and each of them logs
    // one error, which makes the two expected below.
    const auto unknown = static_cast<Currency>(7);
    EXPECT_EQ(wallet->GetCurrency(unknown), 0);
    wallet->AddCurrency(unknown, 5);
    EXPECT_EQ(ErrorCount(), 2u);
    ExpectBalances(*wallet, {50, 10, 50, 50, 0, 0});
}

// ---- Prestige

TEST_F(CurrencyControllerTest, APrestigeResetTurnsTheRoundsGoldIntoSoulGems) {
    StartGame();
    // Together with the starting 50 this makes exactly 1e9 for the round, which is worth 5 soul
    // gems and a multiplier of 1.05.
    wallet->AddCurrency(Currency::Gold, 1e9 - 50);
    RecordUpdates();
    wallet->ResetCurrency();
    // Gold and the round's gold return to 50, while gems and gold ever carry over. The new 50 is
    // not added to the lifetime total.
    ExpectBalances(*wallet, {50, 10, 50, 1e9, 5, 1});
    EXPECT_DOUBLE_EQ(wallet->soulMultiplier, 1.05);
    EXPECT_EQ(goldText->text, "50");
    // A reset updates the HUD text but raises no update event, so a listener cannot rely on the
    // event to learn of the new balances.
    EXPECT_TRUE(seen.empty());
    // The record is already in the file here, without a pause: the reset writes it as one of its
    // own steps.
    EXPECT_EQ(FileTags().GetString("CurrencyData"), "50;10;50;1000000000;5;1");

    wallet->soulGems = 0;  // spent in the soul-gem shop
    // The multiplier is a stored value, so code that changes soulGems directly has to call this
    // afterwards, or the old bonus of 1.05 stays in force.
    wallet->RecalculateSoulMultiplier();
    EXPECT_DOUBLE_EQ(wallet->soulMultiplier, 1);
}

TEST_F(CurrencyControllerTest, PausingWritesTheRecordAtOnce) {
    StartGame();
    wallet->AddCurrency(Currency::Gems, 90);
    // A mobile system may end an app in the background without further notice, so the record has
    // to be in the file by the time this returns.
    GoToBackground();
    EXPECT_EQ(FileTags().GetString("CurrencyData"), "50;100;50;50;0;0");
}

}  // namespace
