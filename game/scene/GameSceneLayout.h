#pragma once
// Where the board's tiles sit: rows of four, the forge display above them and the forge's
// countdown in the gap between the two.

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

    static engine::Vector3 TilePosition(int index) {
        return {static_cast<float>(index % Columns) * TileSpacing, -static_cast<float>(index / Columns) * TileSpacing,
                0};
    }
    static engine::Vector3 ForgePosition() { return {TileSpacing * 1.5f, TileSpacing, 0}; }
    static engine::Vector3 BoardCentre() { return {TileSpacing * 1.5f, -TileSpacing, 0}; }
    // Half the gap between the forge and the first row, so a sliver of it stays on either side.
    static constexpr float CountdownHeight = (TileSpacing - TileSize) * 0.5f;
    static constexpr float CountdownWidth = TileSpacing * 2;
    static engine::Vector3 CountdownPosition() {
        return {ForgePosition().x, (ForgePosition().y + TilePosition(0).y) * 0.5f, 0};
    }
};
