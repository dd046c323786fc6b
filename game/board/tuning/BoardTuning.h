#pragma once
// The board's tuning data: the shops with their ladders, the item meshes and paints, the slot
// count and the slowest spawn time. Read from assets/Tuning (Shops, ItemMeshes, ItemColours,
// Board) and checked as a whole.
//
// There is no built-in fallback: shop ids key the player's saved progress, so stand-in shops
// would load and then overwrite a real shop's board with another ladder. A refused table
// keeps the board from starting instead, with every problem and the refusal logged.

#include <optional>
#include <vector>

#include "game/board/tuning/ForgeShop.h"
#include "game/board/visuals/ItemColourWrapper.h"
#include "game/board/visuals/ItemMeshes.h"
#include "game/board/visuals/SecondaryColourWrapper.h"

class TuningFile;

struct BoardTuning {
    std::vector<ForgeShop> shops;
    std::vector<ItemMeshes> itemMeshes;
    std::vector<ItemColourWrapper> colourWrappers;
    std::vector<SecondaryColourWrapper> secondaryWrappers;
    int slotCount = 0;
    float maxSpawnTime = 5.0f;

    // The four files of assets/Tuning; nullopt when any is refused.
    static std::optional<BoardTuning> Load();
    // The same over files already opened; every problem goes to the file that holds it.
    static std::optional<BoardTuning> Read(TuningFile& shops, TuningFile& meshes, TuningFile& colours,
                                           TuningFile& board);
};
