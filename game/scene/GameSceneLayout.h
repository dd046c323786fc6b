#pragma once
// Where the board's tiles sit: rows of four, the forge display above them.

#include "engine/math/Vector3.h"

class GameSceneLayout {
public:
    GameSceneLayout() = delete;

    static constexpr int Columns = 4;
    static constexpr float TileSpacing = 1.2f;

    static engine::Vector3 TilePosition(int index) {
        return {static_cast<float>(index % Columns) * TileSpacing, -static_cast<float>(index / Columns) * TileSpacing, 0};
    }
    static engine::Vector3 ForgePosition() { return {TileSpacing * 1.5f, TileSpacing, 0}; }
    static engine::Vector3 BoardCentre() { return {TileSpacing * 1.5f, -TileSpacing, 0}; }
};
