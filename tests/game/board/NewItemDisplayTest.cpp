/*
 * Plays the reveal of a new highest item and the feedback offer that can follow when it closes.
 * MergeToNewHighest() opens the reveal through a real merge, Close() ends it, and the lifetime
 * gold at that moment decides whether feedback is asked for.
 */
#include "game/board/NewItemDisplay.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/BoardMerges.h"
#include "game/board/BoardSlots.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/core/PrestigeState.h"
#include "game/screens/InGameNotifications.h"
#include "game/screens/UIManager.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/game/board/SceneBoard.h"

namespace {

using testing_support::BoardPlayTest;

class NewItemDisplayTest : public BoardPlayTest {
protected:
    NewItemDisplayTest() {
        if (!InGameNotifications::Instance())
            engine::GameObject::Create("Notifications")->AddComponent<InGameNotifications>();
        Step();
        // The forge must not add items of its own to the boards set up here.
        PauseForge();
    }

    static NewItemDisplay& Reveal() { return testing_support::SceneBoard::Reveal(); }
    // Two equal items merge by hand into a new highest level.
    void MergeToNewHighest() {
        // Two items of the highest level reached so far merge into one above it, so each call
        // gives a new highest item.
        const int level = BoardAs<BoardSlots>().HighestReached();
        PutItems({level, level});
        BoardAs<BoardMerges>().Merge(&Tile(0), &Tile(1), false, false);
    }
    void SetLifetimeGold(double gold) const { Wallet().totalGoldEver = gold; }
    static const std::vector<std::string>& Asked() { return InGameNotifications::Instance()->Asked(); }
    static bool FeedbackOpen() { return Reveal().feedbackPopup->IsOpen(); }
};

TEST_F(NewItemDisplayTest, ANewHighestItemOpensTheRevealWithItsNameAndHoldsTheBackKey) {
    MergeToNewHighest();
    ASSERT_TRUE(Reveal().IsOpen());
    EXPECT_TRUE(Reveal().GetGameObject()->ActiveSelf());
    EXPECT_EQ(Reveal().itemNameText->text, Reveal().Shown().back().itemName);
    PressBack();
    EXPECT_TRUE(Reveal().IsOpen()) << "the back key does not close the reveal";

    Reveal().Close();
    EXPECT_FALSE(Reveal().GetGameObject()->ActiveSelf());
    EXPECT_FALSE(FeedbackOpen());
}

TEST_F(NewItemDisplayTest, ARevealDuringAPrestigeResetIsRecordedButNotOpened) {
    PrestigeState::Resetting() = true;
    MergeToNewHighest();
    // The flag is shared by the whole program, so it is put back before the checks and cannot
    // reach later tests.
    PrestigeState::Resetting() = false;
    EXPECT_EQ(Reveal().Shown().size(), 1u);
    EXPECT_FALSE(Reveal().IsOpen());
}

TEST_F(NewItemDisplayTest, FeedbackIsOfferedOnceAtTheFirstCloseAfterFiftyMillionGold) {
    // One gold short of the limit, so this close must ask nothing.
    SetLifetimeGold(49'999'999);
    MergeToNewHighest();
    Reveal().Close();
    EXPECT_TRUE(Asked().empty());
    EXPECT_FALSE(FeedbackOpen());

    SetLifetimeGold(50'000'000);
    MergeToNewHighest();
    Reveal().Close();
    EXPECT_EQ(Asked(), std::vector<std::string>{"feedback"});
    EXPECT_TRUE(FeedbackOpen());
    EXPECT_TRUE(Reveal().saveHasPestered->Value());
    Reveal().feedbackPopup->Close();

    MergeToNewHighest();
    Reveal().Close();
    // The gold is still high enough, so only the stored flag holds back a second offer.
    EXPECT_EQ(Asked().size(), 1u);
    EXPECT_FALSE(FeedbackOpen());
    Restart();
    // The gold is set again after the restart, so a missing offer cannot be due to too little
    // gold.
    SetLifetimeGold(60'000'000);
    MergeToNewHighest();
    Reveal().Close();
    EXPECT_FALSE(FeedbackOpen()) << "the offer is made once in the player's life";
}

}  // namespace
