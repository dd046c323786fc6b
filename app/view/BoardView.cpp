/*
 * Takes a snapshot of the board for one camera view. ReadBoardView finds the board and lets a
 * TileReader turn each tile into a TileView, first the slots in board order, then the forge
 * display. Names and states are those of the moment of reading, while the tile pointer still leads
 * to the live object, so a view is meant to be read anew rather than kept.
 */
#include "app/view/BoardView.h"

#include "app/view/ComponentKinds.h"
#include "app/view/WindowSpace.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/board/BoardTiles.h"
#include "game/board/CenterToObject.h"

namespace app {

namespace {

// Reads the tiles of one board through one view.
class TileReader {
public:
    // Keeps references to the board and the window projection, so both must outlive the reader.
    TileReader(const BoardTiles& board, const WindowProjection& window)
        : board(board), window(window), kinds(ComponentKinds::Current()), projector(MeshProjector::Current()) {}

    // Gives nothing for a null tile or one whose position has no place in the window.
    std::optional<TileView> ViewOf(const CenterToObject* tile, int slotIndex) {
        if (!tile) return std::nullopt;
        const std::optional<engine::Vector2> centre = window.WorldToWindow(tile->GetTransform()->Position());
        if (!centre) return std::nullopt;
        // The box is worked out from the projection before the projection is moved into the view.
        // Without one the box has no size and sits at the centre.
        SharedProjection background = Background(*tile);
        // The square of the tile's background, else a point at the tile.
        const engine::Rect box = background ? background->Box() : engine::Rect{*centre, {}};
        return TileView{tile,
                        slotIndex,
                        box,
                        *centre,
                        tile->State(),
                        tile->ItemIndex(),
                        board.GetName(tile->ItemIndex()),
                        tile->Profile(),
                        std::move(background)};
    }

private:
    // The square's mesh is looked for on the same game object as the background image; null when
    // the image or the mesh filter is absent.
    SharedProjection Background(const CenterToObject& tile) {
        const engine::Image* sprite = tile.backgroundSprite;
        const auto* filter = sprite ? kinds.First<engine::MeshFilter>(*sprite->GetGameObject()) : nullptr;
        return filter ? projector.Project(*filter, window) : nullptr;
    }

    const BoardTiles& board;
    const WindowProjection& window;
    ComponentKinds& kinds;
    MeshProjector& projector;
};

}  // namespace

std::optional<BoardView> ReadBoardView() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return ReadBoardView(WindowProjection(*camera));
}

std::optional<BoardView> ReadBoardView(const WindowProjection& window) {
    const BoardTiles* board = BoardTiles::Find();
    if (!board) return std::nullopt;
    TileReader reader(*board, window);
    BoardView view;
    const std::vector<CenterToObject*>& tiles = board->Tiles();
    view.slots.reserve(tiles.size());
    // A tile that gives no view is left out, so a position in slots can differ from the board's
    // slot. With tile 1 skipped, slots[1] has slotIndex 2; use slotIndex to get back to the board.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (auto tile = reader.ViewOf(tiles[i], static_cast<int>(i))) view.slots.push_back(std::move(*tile));
    view.forge = reader.ViewOf(board->ForgeTile(), -1);
    return view;
}

}  // namespace app
