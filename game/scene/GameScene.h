#pragma once
// The game scene, built in code: a camera, the board with its slots and the forge display, the
// board controller with the shops of the tuning data, and a canvas with the gold and gem texts.
// Objects start in creation order, so the managers are made in the order the board needs.

#include "engine/scene/Scene.h"

struct BoardTuning;

class GameScene {
public:
    GameScene() = delete;

    static constexpr const char* Name = "Game";

    // Reads the tuning data; a refused table leaves the board without shops (logged).
    static void Build(engine::Scene& scene);
    static void Build(engine::Scene& scene, const BoardTuning& tuning);
};
