#pragma once
// Paints the board's tiles through the game camera: each tile's square in a dark shade of its
// background's colour (which follows the item's main colour), its markers (the drag highlight,
// the next slot, the lock), then its item's mesh, each face in its paint of the item's colour
// profile and lit by one light, with the item's level. An empty tile is dimmed and shows the
// forge's next item as a faint ghost. An item being dragged is painted last, over everything
// else on the board, wherever the pointer has taken it.

#include "app/view/DrawList.h"
#include "app/view/WindowSpace.h"

namespace app {

struct TileView;

// Through the main camera, when there is one.
void PaintBoard(DrawList& list);
void PaintBoard(DrawList& list, const WindowProjection& window);
// The colour its square is painted in, before the dimming of an empty tile.
engine::Color TileSquareColour(const TileView& view);
// One tile's item and its level, wherever the item is; nothing for a gift.
void PaintTileItem(DrawList& list, const TileView& view, const WindowProjection& window);

}  // namespace app
