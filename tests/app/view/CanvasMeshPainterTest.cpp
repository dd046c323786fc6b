// The new item's reveal as the window paints it: the item itself, turning on its stand.

#include "app/view/CanvasMeshPainter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/Player.h"
#include "app/view/FramePainter.h"
#include "app/view/WindowSpace.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/board/BoardMerges.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"
#include "game/board/NewItemDisplay.h"
#include "support/TemporaryFolder.h"
#include "support/game/board/SceneBoard.h"

namespace {

class CanvasMeshPainterTest : public ::testing::Test {
protected:
    CanvasMeshPainterTest() : player(Options(folder)) {
        engine::Log::SetSink([](const engine::LogLine&) {});
        player.Boot();
        player.Step(kFrame);
    }

    static app::PlayerOptions Options(const testing_support::TemporaryFolder& folder) {
        app::PlayerOptions options;
        options.dataDir = folder.Path();
        options.dialogAnswer = app::DialogAnswer::Positive;
        return options;
    }

    // The stand's rectangle on the window.
    static engine::Rect StandBox(const NewItemDisplay& reveal) {
        const auto* rect = reveal.itemObject->GetComponent<engine::RectTransform>();
        app::Corners corners;
        const auto world = rect->GetWorldCorners();
        for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = app::ScreenToWindow(world[i].ToVector2());
        return app::BoundingBox(corners);
    }

    // The box around every face painted inside `box`; empty when there is none.
    static engine::Rect FacesWithin(const app::DrawList& list, const engine::Rect& box) {
        engine::Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
        for (const app::DrawCommand& command : list.commands)
            if (const auto* face = std::get_if<app::FilledTriangle>(&command)) {
                const auto inside = [&](engine::Vector2 p) { return box.Contains(p); };
                if (!std::all_of(face->corners.begin(), face->corners.end(), inside)) continue;
                for (const engine::Vector2& p : face->corners) {
                    min = engine::Vector2::Min(min, p);
                    max = engine::Vector2::Max(max, p);
                }
            }
        return max.x < min.x ? engine::Rect{} : engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    testing_support::TemporaryFolder folder;
    app::Player player;
};

// A merge to a new highest item opens the reveal: its stand shows the item's faces, the same
// size whichever way the turntable has turned it.
TEST_F(CanvasMeshPainterTest, TheRevealShowsTheNewItemTurningAtOneSize) {
    const std::vector<CenterToObject*>& tiles = BoardTiles::Find()->Tiles();
    tiles[0]->SetupAtIndex(3, false);
    tiles[1]->SetupAtIndex(3, false);
    ASSERT_TRUE(BoardMerges::Find()->Merge(tiles[0], tiles[1], false, false));
    const NewItemDisplay& reveal = testing_support::SceneBoard::Reveal();
    ASSERT_NE(reveal.itemObject, nullptr);
    player.RunFrames(30);  // the screen has faded in
    const engine::Rect stand = StandBox(reveal);
    ASSERT_GT(stand.width, 0);
    float smallest = 1e9f, largest = 0;
    for (int turn = 0; turn < 8; ++turn) {
        const engine::Rect faces = FacesWithin(app::PaintFrame(), stand);
        ASSERT_GT(faces.width, 0) << "no face of the item on its stand at turn " << turn;
        const float size = std::max(faces.width, faces.height);
        smallest = std::min(smallest, size);
        largest = std::max(largest, size);
        player.RunFrames(30);
    }
    // The item fills a good part of its stand; turned edge-on it narrows, but its length stays.
    EXPECT_GT(largest, std::min(stand.width, stand.height) * 0.5f);
    EXPECT_GT(smallest, largest * 0.5f);
}

}  // namespace
