#pragma once
// Where the board's tiles sit: a square of the board's side under the forge display, filled by
// rows of four tiles (sixteen at most at full size) or, for more slots, by as many columns as
// rows, each tile shrunk to fit; the forge's countdown stands in the gap between forge and board.

#include <algorithm>
#include <cmath>

#include "engine/math/Vector3.h"

class GameSceneLayout {
public:
    GameSceneLayout() = delete;

    static constexpr int Columns = 4;
    static constexpr float TileSpacing = 1.2f;
    // Each tile is a square, a little smaller than the spacing; its background lies behind the
    // item, which sits at depth 0 and comes forward to -1 while it is dragged.
    static constexpr float TileSize = 1.0f;
    static constexpr float TileBackgroundDepth = 0.5f;

    // The board's square holds four full-size tiles a side.
    static constexpr float BoardSide = Columns * TileSpacing;

    static int ColumnsFor(int slotCount) {
        return std::max(Columns, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(std::max(slotCount, 0))))));
    }
    static int RowsFor(int slotCount) {
        const int columns = ColumnsFor(slotCount);
        return (std::max(slotCount, 0) + columns - 1) / columns;
    }
    static float SpacingFor(int slotCount) {
        return BoardSide / static_cast<float>(std::max({Columns, ColumnsFor(slotCount), RowsFor(slotCount)}));
    }
    // The tile's scale, 1 up to sixteen slots.
    static float TileScale(int slotCount) { return SpacingFor(slotCount) / TileSpacing; }
    // Rows from the top of the square, centred across it.
    static engine::Vector3 TilePosition(int index, int slotCount) {
        const float spacing = SpacingFor(slotCount);
        const int columns = ColumnsFor(slotCount);
        const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) * 0.5f;
        const float row = static_cast<float>(index / columns);
        return {BoardCentre().x + column * spacing, BoardTop - spacing * (row + 0.5f), 0};
    }
    static engine::Vector3 ForgePosition() { return {TileSpacing * 1.5f, TileSpacing, 0}; }
    static engine::Vector3 BoardCentre() { return {TileSpacing * 1.5f, -TileSpacing, 0}; }
    // The top edge of the board's square, half a spacing above the first row's centres.
    static constexpr float BoardTop = TileSpacing * 0.5f;
    // Half the gap between the forge and the first row, so a sliver of it stays on either side.
    static constexpr float CountdownHeight = (TileSpacing - TileSize) * 0.5f;
    static constexpr float CountdownWidth = TileSpacing * 2;
    static engine::Vector3 CountdownPosition() {
        return {ForgePosition().x, (ForgePosition().y + BoardTop - TileSpacing * 0.5f) * 0.5f, 0};
    }
};
