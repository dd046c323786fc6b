#pragma once
// The soul-gem shop's items from assets/Tuning/SoulGemShop.json:
//
//   {"items": [{"type": "OfflineEarnings", "title": "soul_offlineEarnings",
//               "descriptionFormat": "soul_offlineEarningsDesc",
//               "tierModifiers": [0.1, 0.2, 0.3], "displayMultiplier": 100}, ...]}
//
// Every modifier is a number of at least 0; "displayMultiplier" may be left out (1). A refused
// file gives no items, so the board keeps its own offline values rather than guessed ones.

#include <vector>

#include "game/progression/SoulShopItem.h"

class TuningFile;

class SoulGemShopItems {
public:
    SoulGemShopItems() = delete;

    static std::vector<SoulShopItem> Load();
    // Empty, with every problem logged, when refused.
    static std::vector<SoulShopItem> Read(TuningFile& file);
};
