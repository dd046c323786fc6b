// The game scene as a player meets it: the board where the window shows it, and a drag made of
// raw pointer events through the engine's dispatch.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/Player.h"
#include "app/core/StatusReport.h"
#include "app/view/BoardPainter.h"
#include "app/view/BoardView.h"
#include "app/view/ElementPainter.h"
#include "app/view/LayoutReport.h"
#include "app/view/WindowFit.h"
#include "app/view/WindowSpace.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/board/BoardTiles.h"
#include "support/TemporaryFolder.h"
#include "support/game/board/SceneBoard.h"

namespace {

using app::TileView;
using testing_support::SceneBoard;

// The tests share no player: each builds its own, on its own temporary data folder, and has run
// one frame before its body starts. Helpers take window pixels, the unit of the tile views, and
// turn them into engine screen coordinates only where a pointer event is fed.
class BoardOnScreenTest : public ::testing::Test {
protected:
    BoardOnScreenTest() : player(Options(folder)) {
        // Set before Boot, so the lines logged while booting are swallowed too.
        engine::Log::SetSink([](const engine::LogLine&) {});
        player.Boot();
        player.Step(kFrame);  // loads the game scene
    }

    static app::PlayerOptions Options(const testing_support::TemporaryFolder& folder) {
        app::PlayerOptions options;
        options.dataDir = folder.Path();
        // A fresh install first asks for the terms consent, which the player accepts.
        options.dialogAnswer = app::DialogAnswer::Positive;
        return options;
    }

    // Reads the board anew on each call and returns copies, in the order of the board's slots. A
    // list taken before a drag therefore still holds the old centres and item indices to compare
    // with. With no board the list is empty.
    std::vector<TileView> ActiveSlots() {
        std::vector<TileView> active;
        if (const auto board = app::ReadBoardView())
            for (const TileView& view : board->slots)
                if (view.state == TileState::Active) active.push_back(view);
        return active;
    }

    // Runs until the forge has put `count` items on the board (at most a minute).
    std::vector<TileView> WaitForItems(std::size_t count) {
        // 3600 frames of 1/60 s are the minute. When it runs out the list is simply shorter than
        // `count`, so callers assert its size before they index it.
        for (int frame = 0; frame < 3600 && ActiveSlots().size() < count; ++frame) player.Step(kFrame);
        return ActiveSlots();
    }

    // Steps one frame after the event, so every phase fed this way gets a frame of its own.
    void Feed(engine::PointerPhase phase, engine::Vector2 window) {
        engine::Input::FeedPointer(phase, app::WindowToScreen(window));
        player.Step(kFrame);
    }

    // Button down, several moves over several frames, button up, as a mouse does.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        Feed(engine::PointerPhase::Down, from);
        constexpr int Moves = 8;
        // Starts at 1 because the button went down at `from` already; the last move lands on `to`
        // before the release. From y 100 to y 500 the moves are at 150, 200 and so on up to 500.
        // Without the float cast the fraction would be 0 until the last move.
        for (int i = 1; i <= Moves; ++i) Feed(engine::PointerPhase::Move, from + (to - from) * (float(i) / Moves));
        Feed(engine::PointerPhase::Up, to);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    // Must stay declared above `player`: members are built in this order and the constructor hands
    // the folder to the player's options. It is also destroyed after the player, whose data
    // directory it is.
    testing_support::TemporaryFolder folder;
    app::Player player;
};

TEST_F(BoardOnScreenTest, TilesSitInARowOfSquaresInsideTheWindow) {
    const auto board = app::ReadBoardView();
    ASSERT_TRUE(board);
    ASSERT_GE(board->slots.size(), 4u);
    ASSERT_TRUE(board->forge);
    for (const TileView& view : board->slots) {
        EXPECT_GT(view.box.width, 0);
        EXPECT_NEAR(view.box.width, view.box.height, 0.01f);
        EXPECT_GE(view.box.x, 0);
        EXPECT_LE(view.box.XMax(), 1080);
        EXPECT_NEAR(view.box.Center().x, view.centre.x, 0.5f);
    }
    // Slot order runs left to right along the first row, below the forge.
    EXPECT_LT(board->slots[0].centre.x, board->slots[1].centre.x);
    EXPECT_FLOAT_EQ(board->slots[0].centre.y, board->slots[1].centre.y);
    // Window y grows downwards, so the smaller y is the higher place.
    EXPECT_LT(board->forge->centre.y, board->slots[0].centre.y);
}

TEST_F(BoardOnScreenTest, DraggingAnItemOntoAnEqualOneMergesThem) {
    const auto items = WaitForItems(2);
    ASSERT_GE(items.size(), 2u);
    // Only equal items are the subject here, so unequal ones stop the test before the drag.
    ASSERT_EQ(items[0].itemIndex, items[1].itemIndex);
    const int level = items[0].itemIndex;

    Drag(items[0].centre, items[1].centre);

    const auto board = app::ReadBoardView();
    ASSERT_TRUE(board);
    // `items` holds active slots only, so a position in it is no slot number: with slots 2 and 5
    // active, items[1] is slot 5. The slot's own index finds it again on the whole board.
    const TileView& source = board->slots[static_cast<std::size_t>(items[0].slotIndex)];
    const TileView& target = board->slots[static_cast<std::size_t>(items[1].slotIndex)];
    EXPECT_NE(source.state, TileState::Active);
    EXPECT_EQ(target.itemIndex, level + 1);
    // Item indices count from 0 but the report's highest level counts from 1: two items of index 0
    // merge into index 1, reported as highest=2.
    EXPECT_NE(app::StatusReport().find("highest=" + std::to_string(level + 2)), std::string::npos)
        << app::StatusReport();
}

TEST_F(BoardOnScreenTest, DropOnEmptySpaceLeavesTheItemOnItsTile) {
    const auto items = WaitForItems(1);
    ASSERT_FALSE(items.empty());
    // The release comes near the window's top left corner, and the board is read two seconds of
    // frames later. More items may have arrived by then, so only the first active slot is
    // compared.
    Drag(items[0].centre, {2, 2});
    player.RunFrames(120);

    const auto after = ActiveSlots();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0].slotIndex, items[0].slotIndex);
    EXPECT_EQ(after[0].itemIndex, items[0].itemIndex);
}

TEST_F(BoardOnScreenTest, DraggedItemIsPaintedLastWherePointerHolds) {
    const auto items = WaitForItems(1);
    ASSERT_FALSE(items.empty());
    const engine::Vector2 from = items[0].centre;
    // 300 pixels further down, reached in four moves of 75. The button stays down until the board
    // has been painted, as releasing it earlier would end the drag under test.
    const engine::Vector2 to = from + engine::Vector2{0, 300};
    Feed(engine::PointerPhase::Down, from);
    for (int i = 1; i <= 4; ++i) Feed(engine::PointerPhase::Move, from + (to - from) * (float(i) / 4));

    app::DrawList list;
    app::PaintBoard(list);
    // Later commands cover earlier ones, so the held item has to close the list, and its level
    // label is the last part of it.
    const auto* level = std::get_if<app::TextLabel>(&list.commands.back());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text, "Lv " + std::to_string(items[0].itemIndex + 1));
    // The label need not sit exactly at the pointer; half a tile's height either way is accepted.
    EXPECT_NEAR(level->box.Center().y, to.y, items[0].box.height * 0.5f);
    Feed(engine::PointerPhase::Up, to);
}

TEST_F(BoardOnScreenTest, TappingTheForgeFillsItsTimerFaster) {
    // Comes before the board is read, so that the forge's centre is taken after the change of
    // size.
    engine::Screen::SetResolution(540, 960);
    ASSERT_NE(BoardTiles::Find(), nullptr);
    const auto forge = app::ReadBoardView()->forge;
    ASSERT_TRUE(forge);
    const float before = SceneBoard::TimerTime();
    // Press and release within one frame, as a quick click arrives.
    engine::Input::FeedPointer(engine::PointerPhase::Down, app::WindowToScreen(forge->centre));
    // Feeds the input directly, because Feed would step a frame between press and release and the
    // quick click would never be tried.
    engine::Input::FeedPointer(engine::PointerPhase::Up, app::WindowToScreen(forge->centre));
    player.Step(kFrame);
    // The tap has to add nearly a fifteenth of the spawn time. For a spawn time of 15 s that means
    // more than 0.9 s, far above the 1/60 s that the frame itself lasts, so passing time alone
    // cannot satisfy it.
    EXPECT_GT(SceneBoard::TimerTime() - before, SceneBoard::SpawnTime() / 15 * 0.9f);
}

TEST_F(BoardOnScreenTest, LayoutNamesEveryTileWithItsCentreAndColours) {
    const auto items = WaitForItems(1);
    ASSERT_FALSE(items.empty());
    const std::string layout = app::LayoutReport();
    const TileView& tile = items[0];
    char expected[64];
    // Centres are compared as whole pixels: 134.6 is looked for as 135.
    std::snprintf(expected, sizeof expected, "tile %d x=%.0f y=%.0f", tile.slotIndex, tile.centre.x, tile.centre.y);
    EXPECT_NE(layout.find(expected), std::string::npos) << layout;
    EXPECT_NE(layout.find("main=" + app::HexColour(tile.profile.mainColour.r, tile.profile.mainColour.g,
                                                   tile.profile.mainColour.b)),
              std::string::npos);
    EXPECT_NE(layout.find("state=Active item=" + std::to_string(tile.itemIndex)), std::string::npos);
    // The closing line must be the very end of the report, line break included.
    EXPECT_EQ(layout.substr(layout.size() - 4), "end\n");
}

// The window can be resized to any shape; the countdown's track must stay between the forge and
// the first row of tiles in all of them.
TEST_F(BoardOnScreenTest, TheForgeCountdownClearsEveryTileAtAnyWindowShape) {
    const app::WindowSize shapes[] = {{540, 960}, {1080, 1920}, {1920, 1080}, {1280, 720}, {900, 900}, {2400, 600}};
    const engine::GameObject& countdown = SceneBoard::Countdown();
    for (const app::WindowSize& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        engine::Screen::SetResolution(shape.width, shape.height);
        // A frame has to run after the resize before the countdown and the tiles are read.
        player.Step(kFrame);

        app::DrawList list;
        app::ElementPainter(list, *countdown.GetComponent<engine::Canvas>()).Paint(countdown);
        ASSERT_FALSE(list.commands.empty());
        // Relies on the track being the first thing the countdown paints; whatever is painted over
        // it is not measured.
        const auto* track = std::get_if<app::FilledQuad>(&list.commands.front());
        ASSERT_NE(track, nullptr);
        const engine::Rect box = app::BoundingBox(track->corners);
        EXPECT_GT(box.width, 0);
        EXPECT_GT(box.height, 0);
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.XMax(), static_cast<float>(shape.width));
        EXPECT_LE(box.YMax(), static_cast<float>(shape.height));

        const auto board = app::ReadBoardView();
        ASSERT_TRUE(board && board->forge);
        EXPECT_FALSE(box.Overlaps(board->forge->box));
        EXPECT_GT(box.y, board->forge->box.YMax());
        for (const TileView& tile : board->slots) {
            SCOPED_TRACE(tile.slotIndex);
            EXPECT_FALSE(box.Overlaps(tile.box));
            // Compares the track's lower edge with each tile's upper edge, so a track squeezed in
            // between two rows fails as well.
            EXPECT_LT(box.YMax(), tile.box.y);
        }
    }
}

TEST(HexColourTest, RoundsAsTheWindowDrawsAndClamps) {
    // Half of 255 is 127.5, which rounds up to 128, hex 80; cutting it off would give 7F.
    EXPECT_EQ(app::HexColour(0, 0.5f, 1), "0080FF");
    // -1 is held at 00 and 2 at FF, while 0.2 of 255 is 51, hex 33.
    EXPECT_EQ(app::HexColour(-1, 2, 0.2f), "00FF33");
}

}  // namespace
