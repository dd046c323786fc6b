#pragma once
// Checks the board's tuning as a whole and refuses, in the file that holds the entry:
// repeated shop ids and shop keys that meet, shops that can never be unlocked, items without
// a name, a mesh or paint, repeated mesh and paint entries, broken meshes, a ladder of more
// than a thousand items, a board of fewer than twelve or more than 64 slots and one whose
// fastest forge would not spawn.

#include <cstddef>

#include "game/board/tuning/BoardTuning.h"

class TuningFile;

class BoardTuningValidator {
public:
    // Spawn time of the fastest forge: the slowest one less 0.1 s for each of its 49 levels.
    static constexpr int FastestSpeedLevel = 49;
    static constexpr float SpawnTimeStep = 0.1f;
    static constexpr int MinimumSlotCount = 12;
    // Sixteen rows of four: every tile is made at start and the board's work each second and
    // offline grows with them.
    static constexpr int MaximumSlotCount = 64;
    static constexpr std::size_t MaximumLadderLength = 1000;

    static void Validate(const BoardTuning& tuning, TuningFile& shops, TuningFile& meshes, TuningFile& colours,
                         TuningFile& board);
};
