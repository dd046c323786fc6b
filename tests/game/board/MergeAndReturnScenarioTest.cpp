// A player's road on the frame stepper: the forge fills the board, the player drags one item
// onto an equal one, the board earns, the game is left, and after two hours away the away
// screen offers the offline gold, which the player collects.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/board/CenterToObject.h"
#include "game/board/TimeSinceAwayHandler.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/screens/SimpleTutorial.h"
#include "game/screens/UIScreen.h"
#include "support/game/board/BoardPlayTest.h"
#include "support/game/board/SceneBoard.h"

namespace {

using testing_support::BoardPlayTest;

class MergeAndReturnScenarioTest : public BoardPlayTest {
protected:
    engine::Vector2 ScreenPointOf(int slot) const {
        const engine::Vector3 point =
            engine::Camera::Main()->WorldToScreenPoint(Tile(slot).MainTransform()->Position());
        return {point.x, point.y};
    }

    // Press, move and release in three frames, as a finger does.
    void Drag(int from, int to) {
        engine::Input::FeedPointer(engine::PointerPhase::Down, ScreenPointOf(from));
        Step();
        engine::Input::FeedPointer(engine::PointerPhase::Move, ScreenPointOf(to));
        Step();
        engine::Input::FeedPointer(engine::PointerPhase::Up, ScreenPointOf(to));
        Step();
    }
};

TEST_F(MergeAndReturnScenarioTest, MergeByDragEarnLeaveAndCollectTheOfflineGold) {
    Pass(10.2);  // the forge's first two items
    ASSERT_EQ(Tile(0).ItemIndex(), 0);
    ASSERT_EQ(Tile(1).ItemIndex(), 0);
    ASSERT_TRUE(Tile(1).IsActive());

    Drag(1, 0);
    EXPECT_EQ(Tile(0).ItemIndex(), 1);
    EXPECT_TRUE(Tile(0).IsActive());
    EXPECT_TRUE(SimpleTutorial::Instance()->Completed());

    const double goldBefore = Wallet().currentGold;
    Pass(2.8);
    EXPECT_GT(Wallet().currentGold, goldBefore);
    const std::vector<int> board = Levels();

    ComeBackAfter(engine::TimeSpan::FromHours(2));
    // The board came back, and the forge delivered its offline share into the free slots.
    const std::vector<int> returned = Levels();
    for (std::size_t i = 0; i < board.size(); ++i) {
        EXPECT_GE(returned[i], 0) << i;
        if (board[i] >= 0) {
            EXPECT_EQ(returned[i], board[i]) << i;
        }
    }

    AdvanceSeconds(0.6);
    TimeSinceAwayHandler& away = *TimeSinceAwayHandler::Instance();
    ASSERT_TRUE(away.screen->IsOpen());
    const double offered = away.Amount();
    // A tenth of two hours of the board's income (the stamps keep whole seconds).
    const double twoHours = testing_support::SceneBoard::ItemsGoldPerSecond() * 2 * 3600 * static_cast<double>(0.1f);
    EXPECT_NEAR(offered, twoHours, twoHours * 1e-4);
    EXPECT_TRUE(LogContains("Offline earnings offered: "));

    const double goldAtReturn = Wallet().currentGold;
    away.orText->GetComponent<engine::Button>()->Press();
    EXPECT_DOUBLE_EQ(Wallet().currentGold - goldAtReturn, offered);
    EXPECT_FALSE(away.screen->IsOpen());
}

}  // namespace
