#pragma once
// What a boost does to the board while it runs, and undoing it at its end.

#include "game/progression/BoostType.h"

class MergeManager;

class BoostEffects {
public:
    BoostEffects() = delete;

    static void Apply(MergeManager& board, BoostType type, float magnitude);
    static void Undo(MergeManager& board, BoostType type);
};
