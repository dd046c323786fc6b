#pragma once
// Where the board's tiles sit: rows of four, the forge display above them.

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
        return {static_cast<float>(index % Columns) * TileSpacing, -static_cast<float>(index / Columns) * TileSpacing, 0};
    }
    static engine::Vector3 ForgePosition() { return {TileSpacing * 1.5f, TileSpacing, 0}; }
    static engine::Vector3 BoardCentre() { return {TileSpacing * 1.5f, -TileSpacing, 0}; }
};
