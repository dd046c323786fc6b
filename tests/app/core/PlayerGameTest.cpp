/*
 * Plays the real game headless for 100 seconds and then starts a second player on the same data
 * folder. The first run must fill the board and earn gold; the second must show the same board as
 * text and still hold the gold. The folder is the link between the two players, so it is declared
 * outside both.
 */
#include <gtest/gtest.h>

#include "app/core/Player.h"
#include "engine/core/Log.h"
#include "game/board/BoardTiles.h"
#include "game/board/wallet/CurrencyController.h"
#include "support/TemporaryFolder.h"
#include "support/game/board/SceneBoard.h"

namespace {

using testing_support::SceneBoard;

app::PlayerOptions Options(const testing_support::TemporaryFolder& folder, int seconds) {
    app::PlayerOptions options;
    // Run length is counted in frames, 60 to a second: 100 seconds make 6000 frames.
    options.frames = seconds * 60;
    options.dataDir = folder.Path();
    return options;
}

void QuietLog() {
    engine::Log::SetSink([](const engine::LogLine&) {});
    engine::Log::SetCapture(true);
}

TEST(PlayerGameTest, TheForgeFillsTheBoardTheTilesPayGoldAndARestartRestoresTheBoard) {
    testing_support::TemporaryFolder folder;
    std::string board;
    {
        app::Player player(Options(folder, 100));
        QuietLog();
        ASSERT_EQ(player.Run(), 0);
        const BoardTiles& shown = *BoardTiles::Find();
        EXPECT_EQ(shown.GetEmptySlots(), 0);
        EXPECT_EQ(shown.Tiles().size(), 16u);
        // A new player's 50, and a level-0 item pays 5 a second from its spawn on.
        EXPECT_GT(CurrencyController::Instance()->GetCurrency(Currency::Gold), 50 + 5 * 50);
        board = SceneBoard::Text();
        EXPECT_EQ(engine::Log::CountContaining("", engine::LogLevel::Error), 0u);
    }
    // The frame count of 0 plays no part here, since the test boots and steps the player itself.
    app::Player player(Options(folder, 0));
    QuietLog();
    player.Boot();
    player.RunFrames(1);
    EXPECT_EQ(SceneBoard::Text(), board);
    EXPECT_GT(CurrencyController::Instance()->GetCurrency(Currency::Gold), 50 + 5 * 50);
    EXPECT_EQ(engine::Log::CountContaining("", engine::LogLevel::Error), 0u);
}

}  // namespace
