#pragma once
// One level of a shop's item ladder.

#include <string>

#include "game/board/visuals/ItemColour.h"
#include "game/board/visuals/ItemType.h"

struct ItemData {
    std::string itemName;  // shown as is, not localised
    ItemType itemType = ItemType::Dagger;
    int meshIndex = 0;
    ItemColour mainColour = ItemColour::Red;
    SecondaryColour bandingColour = SecondaryColour::Gold;
};
