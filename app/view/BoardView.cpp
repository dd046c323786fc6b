#include "app/view/BoardView.h"

#include "app/view/MeshProjection.h"
#include "app/view/WindowSpace.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"

namespace app {

namespace {

// The square of the tile's background, else a point at the tile.
engine::Rect TileBox(const CenterToObject& tile, const engine::Camera& camera, engine::Vector2 centre) {
    const auto* filter = tile.backgroundSprite ? tile.backgroundSprite->GetComponent<engine::MeshFilter>() : nullptr;
    if (const auto projected = filter ? ProjectMesh(*filter, camera) : std::nullopt) return projected->Box();
    return {centre, {}};
}

std::optional<TileView> ViewOf(const CenterToObject* tile, int slotIndex, const MergeManager& board,
                               const engine::Camera& camera) {
    if (!tile) return std::nullopt;
    const std::optional<engine::Vector2> centre = WorldToWindow(camera, tile->GetTransform()->Position());
    if (!centre) return std::nullopt;
    return TileView{tile,           slotIndex,         TileBox(*tile, camera, *centre),
                    *centre,        tile->State(),     tile->ItemIndex(),
                    board.GetName(tile->ItemIndex()), tile->Profile()};
}

}  // namespace

std::optional<BoardView> ReadBoardView() {
    MergeManager* board = MergeManager::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    if (!board || !camera) return std::nullopt;
    BoardView view;
    for (std::size_t i = 0; i < board->allSlots.size(); ++i)
        if (auto tile = ViewOf(board->allSlots[i], static_cast<int>(i), *board, *camera)) view.slots.push_back(*tile);
    view.forge = ViewOf(board->displayObj, -1, *board, *camera);
    return view;
}

}  // namespace app
