#pragma once
// What a board tile is doing; the forge display is the only tile in Display.

enum class TileState { Active = 0, Empty = 1, Display = 2, Merging = 3, Gift = 4 };
