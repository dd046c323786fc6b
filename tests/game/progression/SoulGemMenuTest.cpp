/*
 * Drives the prestige screen from opening it, through the confirmation popup, to the timed reset,
 * and checks what the wallet, shops, runes and statistics hold afterwards. A test first earns gold
 * worth a chosen number of soul gems, then confirms by pressing the buttons or by calling the menu
 * directly. The reset runs over several seconds of game time, so its results are read only after
 * the clock has been advanced far enough. The choice to keep the runes is stored between openings
 * and decides what happens to the second shop's runes.
 */
#include "game/progression/SoulGemMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/board/Rune.h"
#include "game/board/ShopListing.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/RuneManager.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameScene.h"
#include "support/game/board/SceneBoard.h"
#include "support/game/progression/PrestigeSceneTest.h"

namespace {

using testing_support::GoldFor;
using testing_support::SceneBoard;

class SoulGemMenuTest : public testing_support::PrestigeSceneTest {
protected:
    // The first shop with two items and a rune, the second unlocked with an item and a rune.
    void PlayARound(double soulGemsToGain) {
        // The second shop is filled first, so that the round ends with the first shop selected.
        SceneBoard::SelectShop(1);
        PutItem(0, 3);
        PutRune(1, Rune(RuneEffect::Haste, Tier::Rare));
        SceneBoard::SelectShop(0);
        PutItem(0, 5);
        PutItem(3, 2);
        PutRune(2, Rune(RuneEffect::Earnings, Tier::Common));
        wallet->AddCurrency(Currency::Gold, GoldFor(soulGemsToGain));
    }

    // Takes the player's whole way through the screen. The toggle is set only after the reset
    // button has opened the popup, because opening it shows the stored choice, which would replace
    // a value set earlier.
    void Confirm(bool keepRunes) {
        Control("PrestigeButton")->Press();
        Control("ResetButton")->Press();
        menu->leaveRunesToggle->SetIsOn(keepRunes);
        Control("ConfirmButton")->Press();
    }

    const std::string& Boost() const { return menu->soulGemBoostText->text; }
    // Long enough for the count, the hold and the frame after the reset at any frame rate.
    void LetTheResetRun() { AdvanceSeconds(7); }
};

// Frames of 1/64 s add up exactly to the count's steps of 0.125 s.
constexpr float kExactFrame = 1.0f / 64;

// ---- The screen

TEST_F(SoulGemMenuTest, OpeningShowsTheSoulGemsHeldAndToGain) {
    wallet->soulGems = 1234;
    wallet->AddCurrency(Currency::Gold, GoldFor(33));
    Control("PrestigeButton")->Press();

    EXPECT_TRUE(menu->IsOpen());
    // 1234 is shortened to three digits and a suffix, while the small gain of 33 is written out in
    // full.
    EXPECT_EQ(menu->currentSoulGems->text, "1.23k");
    EXPECT_EQ(menu->resetSoulGems->text, "+33");
    EXPECT_EQ(menu->areYouSureText->text, "Are you sure? Your progress will be reset. Soul gems you will gain: 33.");
}

TEST_F(SoulGemMenuTest, TheResetIsOfferedFromTwentyFiveSoulGemsToGain) {
    struct Case {
        double gain;
        bool offered;
    };
    for (Case c : {Case{24, false}, Case{25, true}}) {
        // The total is assigned, not added to, so the second case stands at 25 soul gems and not
        // at the sum of both cases.
        wallet->totalGold = GoldFor(c.gain);
        menu->Open();
        EXPECT_EQ(menu->resetButton->interactable, c.offered) << c.gain;
        EXPECT_EQ(menu->meetRequirement->ActiveSelf(), !c.offered) << c.gain;
        menu->CloseInstant();
    }
}

TEST_F(SoulGemMenuTest, AConfirmBelowTheRequirementResetsNothing) {
    wallet->AddCurrency(Currency::Gold, GoldFor(24));
    menu->Open();
    // Calling the reset directly goes past the disabled button, so the requirement must hold in
    // the call itself and not just on the screen.
    menu->KickOffReset();
    AdvanceSeconds(7);

    EXPECT_FALSE(SoulGemMenu::resetting());
    EXPECT_EQ(wallet->soulGems, 0);
    EXPECT_EQ(wallet->timesReset, 0);
}

TEST_F(SoulGemMenuTest, TheUpgradesButtonShowsFromFiveThousandSoulGems) {
    // 5000 is the first amount that shows the button; one soul gem less still hides it.
    for (double soulGems : {4999.0, 5000.0}) {
        wallet->soulGems = soulGems;
        menu->Open();
        EXPECT_EQ(menu->upgradesButton->ActiveSelf(), soulGems >= 5000) << soulGems;
        menu->CloseInstant();
    }
}

// ---- Keeping the runes

TEST_F(SoulGemMenuTest, TheKeepRunesChoiceShowsOnceTheSecondShopIsUnlocked) {
    menu->OpenPopup();
    EXPECT_FALSE(menu->leaveRunesToggle->GetGameObject()->ActiveSelf());
    menu->ClosePopup();

    // Selecting the second shop is what unlocks it here. The popup is closed and opened again
    // because the toggle's visibility is read after an opening.
    SceneBoard::SelectShop(1);
    menu->OpenPopup();
    EXPECT_TRUE(menu->leaveRunesToggle->GetGameObject()->ActiveSelf());
}

TEST_F(SoulGemMenuTest, TheKeepRunesChoiceIsKeptAcrossARestart) {
    menu->OpenPopup();
    EXPECT_FALSE(menu->leaveRunesToggle->IsOn());
    menu->leaveRunesToggle->SetIsOn(true);
    EXPECT_TRUE(menu->leaveRunes);

    auto restarted = Restart();
    menu->OpenPopup();
    EXPECT_TRUE(menu->leaveRunesToggle->IsOn());
    EXPECT_TRUE(menu->leaveRunes);
}

// ---- The reset

class SoulGemResetTest : public SoulGemMenuTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SoulGemResetTest, PaysTheSoulGemsAndRestartsTheBoards) {
    const bool keepRunes = GetParam();
    PlayARound(33);
    Confirm(keepRunes);
    LetTheResetRun();

    EXPECT_FALSE(SoulGemMenu::resetting());
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->areYouSure->IsOpen());
    EXPECT_EQ(wallet->soulGems, 33);
    // A multiplier of 1 plus 0.01 for each soul gem: 33 of them make 1.33, the same gain that the
    // screen shows as +33%.
    EXPECT_DOUBLE_EQ(wallet->soulMultiplier, 1.33);
    // Held and total gold both go back to 50. If the total kept the old round's gold, the next
    // reset would pay for it a second time.
    EXPECT_EQ(wallet->currentGold, 50);
    EXPECT_EQ(wallet->totalGold, 50);
    EXPECT_EQ(wallet->timesReset, 1);
    EXPECT_EQ(stats->GetStat("prestige"), 1);

    EXPECT_EQ(Shops().CurrentShop(), 0);
    EXPECT_EQ(ItemsOnBoard(), 0);
    EXPECT_FALSE(Shops().GetShopUnlocked(1));
    EXPECT_EQ(SceneBoard::HighestThisRound(), 0);
    EXPECT_TRUE(Shops().HasRunes(0)) << "the first shop keeps its runes";
    EXPECT_EQ(Shops().HasRunes(1), keepRunes);
    // A rune is either in its shop or in the inventory, never in both: kept, the inventory counts
    // 0; not kept, it counts 1.
    EXPECT_EQ(runes->GetCount(RuneEffect::Haste, Tier::Rare), keepRunes ? 0 : 1);
    // The first shop's rune stays on its board with either choice, so it must not turn up in the
    // inventory as well.
    EXPECT_EQ(runes->GetCount(RuneEffect::Earnings, Tier::Common), 0);
}

// Runs the reset test once with the runes kept and once with them returned, and names each run
// after its choice.
INSTANTIATE_TEST_SUITE_P(KeepRunes, SoulGemResetTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "RunesKept" : "RunesToInventory"; });

TEST_F(SoulGemMenuTest, WithoutARuneInventoryTheRunesStayWithTheirShop) {
    PlayARound(33);
    engine::Destroy(runes->GetGameObject());
    // A frame passes between the destroy and the confirm, so that the reset meets a scene without
    // the inventory.
    Step();
    // The runes are meant to go to the inventory here. With nowhere to put them, they stay in the
    // shop instead of being lost, and the rest of the reset still goes through.
    Confirm(false);
    LetTheResetRun();

    EXPECT_EQ(wallet->soulGems, 33);
    EXPECT_FALSE(Shops().GetShopUnlocked(1));
    EXPECT_TRUE(Shops().HasRunes(1));
    EXPECT_TRUE(LogContains("No rune inventory: the runes of shop1 stay with the shop"));
}

TEST_F(SoulGemMenuTest, TheResetSurvivesARestart) {
    PlayARound(33);
    Confirm(false);
    LetTheResetRun();

    auto restarted = Restart();
    EXPECT_EQ(wallet->soulGems, 33);
    EXPECT_EQ(wallet->currentGold, 50);
    EXPECT_EQ(wallet->timesReset, 1);
    // The forge's return may have put one new item on the empty board since.
    EXPECT_NE(SlotLevel(0), 5);
    EXPECT_FALSE(SlotFilled(3));
    EXPECT_FALSE(Shops().GetShopUnlocked(1));
    EXPECT_EQ(runes->GetCount(RuneEffect::Haste, Tier::Rare), 1);
    EXPECT_EQ(stats->GetStat("prestige"), 1);
}

TEST_F(SoulGemMenuTest, CountsTheGainUpForThreeSecondsAndResetsThreeSecondsLater) {
    PlayARound(33);
    Confirm(false);
    EXPECT_TRUE(SoulGemMenu::resetting());
    EXPECT_TRUE(menu->resetOverlay->ActiveSelf());
    EXPECT_TRUE(menu->particles->ActiveSelf());
    EXPECT_TRUE(effects->mute);

    std::vector<std::string> shown = {Boost()};
    // At 64 frames a second a step of 0.125 s takes 8 frames, so 24 steps take 192. The one frame
    // more lets the full gain appear.
    for (int frame = 0; frame < 3 * 64 + 1; ++frame) {
        Step(kExactFrame);
        // Only a changed text is added, so the list's length counts the steps and not the frames.
        // Spread evenly, 33 over 24 steps is 1.375 a step, more than one whole percent, so no two
        // steps share a text.
        if (Boost() != shown.back()) shown.push_back(Boost());
    }
    ASSERT_EQ(shown.size(), 25u) << "24 steps of 0.125 s, then the full gain";
    EXPECT_EQ(shown.front(), "+0%");
    EXPECT_EQ(shown[1], "+1%");
    EXPECT_EQ(shown.back(), "+33%");

    // About 3.02 s have passed by now. Another 2.9 s end just short of 6 s, and the 0.2 s after
    // that cross it, which pins the reset to the end of the hold.
    AdvanceSeconds(2.9, kExactFrame);
    EXPECT_GT(wallet->currentGold, 50) << "not yet reset";
    AdvanceSeconds(0.2, kExactFrame);
    EXPECT_EQ(wallet->currentGold, 50);
    EXPECT_FALSE(SoulGemMenu::resetting());
    EXPECT_FALSE(menu->resetOverlay->ActiveSelf());
    EXPECT_FALSE(menu->particles->ActiveSelf());
    EXPECT_FALSE(effects->mute);
}

TEST_F(SoulGemMenuTest, ASecondConfirmWhileResettingIsIgnored) {
    PlayARound(33);
    Confirm(false);
    AdvanceSeconds(1);
    // The second attempt comes in the middle of the count, once by the button and once by the
    // direct call. A second reset would show in the counts below as 2.
    Control("ConfirmButton")->Press();
    menu->KickOffReset();
    AdvanceSeconds(7);

    EXPECT_EQ(wallet->timesReset, 1);
    EXPECT_EQ(stats->GetStat("prestige"), 1);
    EXPECT_EQ(wallet->soulGems, 33);
}

// The resetting state is asked of the class and not of a menu object, so it could outlast the
// scene that set it. Loading the next scene must clear it, even though the interrupted reset never
// reached its end.
TEST_F(SoulGemMenuTest, ASceneLoadedInMidResetDoesNotHoldBackThePopUpsOfTheNext) {
    PlayARound(33);
    Confirm(false);
    AdvanceSeconds(1);
    ASSERT_TRUE(SoulGemMenu::resetting());

    LoadNow(GameScene::Name);
    EXPECT_FALSE(SoulGemMenu::resetting());
}

TEST_F(SoulGemMenuTest, TheResetFollowsTheToggleAsThePlayerLeftIt) {
    // Stores "keep" through the popup alone, without confirming, so that the stored choice and the
    // later one differ.
    SceneBoard::SelectShop(1);
    menu->OpenPopup();
    menu->leaveRunesToggle->SetIsOn(true);
    menu->ClosePopup();
    PlayARound(30);
    // The popup opens with the stored "keep"; the player changes his mind before confirming.
    Confirm(false);
    LetTheResetRun();

    EXPECT_FALSE(Shops().HasRunes(1));
    EXPECT_EQ(runes->GetCount(RuneEffect::Haste, Tier::Rare), 1);
}

}  // namespace
