#pragma once
// Turns the tuning files into records. Shape problems (missing fields, wrong types, unknown
// names) are refused here; what needs the whole table is BoardTuningValidator's.

#include "game/board/tuning/BoardTuning.h"

class TuningFile;

class BoardTuningReader {
public:
    static std::vector<ForgeShop> ReadShops(TuningFile& file);
    static std::vector<ItemMeshes> ReadItemMeshes(TuningFile& file);
    static std::vector<ItemColourWrapper> ReadColourWrappers(TuningFile& file);
    static std::vector<SecondaryColourWrapper> ReadSecondaryWrappers(TuningFile& file);
    // Slot count and slowest spawn time.
    static void ReadBoard(TuningFile& file, BoardTuning& tuning);
};
