#pragma once
// What a boost does to the board while it runs, and undoing it at its end.

#include "game/progression/BoostType.h"

class BoardBoosts;

class BoostEffects {
public:
    BoostEffects() = delete;

    static void Apply(BoardBoosts& board, BoostType type, float magnitude);
    static void Undo(BoardBoosts& board, BoostType type);
};
