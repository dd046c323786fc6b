// The items of the shipped game as the window paints them: each its own mesh's faces, lit, in
// its colour profile's paints, inside its tile, also while it spins in.

#include "app/view/BoardPainter.h"

#include <gtest/gtest.h>

#include <string>

#include "app/core/Player.h"
#include "app/view/BoardView.h"
#include "app/view/MeshProjector.h"
#include "app/view/WindowSpace.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"
#include "game/board/ShopListing.h"
#include "game/board/TileBoard.h"
#include "support/TemporaryFolder.h"
#include "support/game/board/SceneBoard.h"

namespace {

using app::TileView;

class BoardPainterTest : public ::testing::Test {
protected:
    BoardPainterTest() : player(Options(folder)) {
        engine::Log::SetSink([](const engine::LogLine&) {});
        player.Boot();
        player.Step(kFrame);  // loads the game scene
        tiles = BoardTiles::Find();
        shops = ShopListing::Find();
    }

    static app::PlayerOptions Options(const testing_support::TemporaryFolder& folder) {
        app::PlayerOptions options;
        options.dataDir = folder.Path();
        options.dialogAnswer = app::DialogAnswer::Positive;
        return options;
    }

    static app::WindowProjection Window() { return app::WindowProjection(*engine::Camera::Main()); }

    // The faces one tile's item paints, each checked to lie inside the tile's square.
    static std::size_t ExpectFacesInsideTile(const TileView& view, const std::string& what) {
        app::DrawList list;
        app::PaintTileItem(list, view, Window());
        std::size_t faces = 0;
        for (const app::DrawCommand& command : list.commands) {
            const auto* face = std::get_if<app::FilledTriangle>(&command);
            if (!face) continue;
            ++faces;
            for (const engine::Vector2& corner : face->corners) {
                EXPECT_GE(corner.x, view.box.x - 0.5f) << what;
                EXPECT_LE(corner.x, view.box.XMax() + 0.5f) << what;
                EXPECT_GE(corner.y, view.box.y - 0.5f) << what;
                EXPECT_LE(corner.y, view.box.YMax() + 0.5f) << what;
            }
        }
        return faces;
    }

    // Every level of the shop, a board's worth at a time: each item paints every face of its
    // mesh that the camera sees, and nothing of it leaves its tile.
    void ExpectEveryLevelInsideItsTile(int shop) {
        testing_support::SceneBoard::SelectShop(shop);
        player.Step(kFrame);
        const int levels = TileBoard::Find()->GetMaxIndex() + 1;
        const int slots = static_cast<int>(tiles->Tiles().size());
        for (int first = 0; first < levels; first += slots) {
            for (int i = 0; i < slots; ++i)
                tiles->Tiles()[static_cast<std::size_t>(i)]->SetupAtIndex((first + i) % levels, false);
            player.Step(kFrame);
            const auto view = app::ReadBoardView();
            ASSERT_TRUE(view);
            for (const TileView& tile : view->slots) {
                const std::string what = shops->GetForgeShops()[static_cast<std::size_t>(shop)].id + " level " +
                                         std::to_string(tile.itemIndex) + " " + tile.itemName;
                const app::SharedProjection mesh =
                    app::MeshProjector::Current().Project(*tile.tile->meshFilter, Window());
                ASSERT_TRUE(mesh) << what;
                // An item turned edge-on would show no face at all.
                EXPECT_FALSE(mesh->lit.empty()) << what;
                EXPECT_EQ(ExpectFacesInsideTile(tile, what), mesh->lit.size()) << what;
            }
        }
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    testing_support::TemporaryFolder folder;
    app::Player player;
    const BoardTiles* tiles = nullptr;
    const ShopListing* shops = nullptr;
};

TEST_F(BoardPainterTest, EveryItemOfEveryShopPaintsItsMeshFacesInsideItsTile) {
    for (int shop = 0; shop < static_cast<int>(shops->GetForgeShops().size()); ++shop)
        ExpectEveryLevelInsideItsTile(shop);
}

// A board of many slots shrinks its tiles: the items shrink with them.
TEST_F(BoardPainterTest, ItemsShrinkWithTheirTiles) {
    for (CenterToObject* tile : tiles->Tiles()) tile->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    ExpectEveryLevelInsideItsTile(1);
}

// A new item spins in from nothing: at every frame of its scale-in it stays inside its tile.
TEST_F(BoardPainterTest, ASpawnedItemStaysInsideItsTileWhileItSpinsIn) {
    CenterToObject& tile = *tiles->Tiles()[5];
    for (const int level : {1, 4, 5}) {
        tile.SetupEmpty();
        tile.SetupAtIndex(level, true);
        int frames = 0;
        bool grew = false;
        for (; frames < 120 && tile.MainTransform()->LocalScale().x < tile.FittedScale() * 0.999f; ++frames) {
            player.Step(kFrame);
            const auto view = app::ReadBoardView();
            ASSERT_TRUE(view);
            const TileView& shown = view->slots[5];
            ExpectFacesInsideTile(shown, "level " + std::to_string(level) + " frame " + std::to_string(frames));
            grew = grew || tile.MainTransform()->LocalScale().x > 0;
        }
        EXPECT_TRUE(grew);
        EXPECT_LT(frames, 120) << "the scale-in did not end";
        player.RunFrames(60);  // past the routine's last frame, so the next case spins in anew
    }
}

}  // namespace
