#pragma once
// One shop: its item ladder (index = item level) and its economy. The id prefixes every
// per-shop save key, so it never changes once shipped.

#include <string>
#include <vector>

#include "game/board/visuals/ItemData.h"

struct ForgeShop {
    std::string id;
    std::string displayName;  // localisation key
    std::vector<ItemData> shopItems;
    std::string backgroundImage;  // sprite name
    int incomeStartIndex = 0;
    int upgradeCostStart = 0;
    float upgradeCostExpMult = 1.0f;
    double unlockCost = 0.0;
    int shopReqToUnlock = 0;
    int minUnlockReq = 50;  // highest level the required shop must reach this round
};
