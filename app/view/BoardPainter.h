#pragma once
// Paints the board's tiles through the game camera: each tile's square in its background's
// colour (which follows the item's main colour), its markers (the drag highlight, the next
// slot, the lock), then its item's mesh in the item's detail colour with the item's name and
// level. An empty tile is dimmed and shows the forge's next item as a faint ghost. An item
// being dragged is painted last, over everything else on the board, wherever the pointer has
// taken it.

#include "app/view/DrawList.h"
#include "app/view/WindowSpace.h"

namespace app {

// Through the main camera, when there is one.
void PaintBoard(DrawList& list);
void PaintBoard(DrawList& list, const WindowProjection& window);

}  // namespace app
