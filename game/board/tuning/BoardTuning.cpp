/*
 * Loads the board's tables from four tuning files and accepts them only together. Problems gather
 * in the files during reading and validation, so the caller gets either the whole tuning or
 * nullopt.
 */
#include "game/board/tuning/BoardTuning.h"

#include "engine/core/Log.h"
#include "game/board/tuning/BoardTuningReader.h"
#include "game/board/tuning/BoardTuningValidator.h"
#include "game/core/TuningFile.h"

std::optional<BoardTuning> BoardTuning::Load() {
    TuningFile shops("Shops");
    TuningFile meshes("ItemMeshes");
    TuningFile colours("ItemColours");
    TuningFile board("Board");
    return Read(shops, meshes, colours, board);
}

std::optional<BoardTuning> BoardTuning::Read(TuningFile& shops, TuningFile& meshes, TuningFile& colours,
                                             TuningFile& board) {
    BoardTuning tuning;
    tuning.shops = BoardTuningReader::ReadShops(shops);
    tuning.itemMeshes = BoardTuningReader::ReadItemMeshes(meshes);
    tuning.colourWrappers = BoardTuningReader::ReadColourWrappers(colours);
    // Both wrapper lists come from the colours file.
    tuning.secondaryWrappers = BoardTuningReader::ReadSecondaryWrappers(colours);
    BoardTuningReader::ReadBoard(board, tuning);
    BoardTuningValidator::Validate(tuning, shops, meshes, colours, board);

    bool accepted = true;
    // LogProblems stands first in the condition so that it runs for every file, even after one has
    // been refused.
    for (const TuningFile* file : {&shops, &meshes, &colours, &board}) accepted = file->LogProblems() && accepted;
    if (accepted) return tuning;
    engine::Log::Error("Board tuning refused: the board cannot start until the files above are mended");
    return std::nullopt;
}
