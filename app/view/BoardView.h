#pragma once
// The board as the window shows it, read from the board's own objects through the game
// camera: each tile's square in window pixels, what it holds and the colours it shows.

#include <optional>
#include <string>
#include <vector>

#include "app/view/MeshProjector.h"
#include "engine/math/Rect.h"
#include "game/board/TileState.h"
#include "game/board/visuals/ColourProfile.h"

class CenterToObject;

namespace app {

struct TileView {
    const CenterToObject* tile = nullptr;
    int slotIndex = -1;      // the board's slot order; -1 for the forge display
    engine::Rect box;        // the tile's square
    engine::Vector2 centre;  // the tile's own position
    TileState state = TileState::Empty;
    int itemIndex = 0;
    std::string itemName;
    ColourProfile profile;
    SharedProjection background;  // the square's mesh, when it has one
};

struct BoardView {
    std::vector<TileView> slots;
    std::optional<TileView> forge;
};

// Nothing when the scene has no board or no main camera.
std::optional<BoardView> ReadBoardView();
// Through a camera's view; nothing when the scene has no board.
std::optional<BoardView> ReadBoardView(const WindowProjection& window);

}  // namespace app
