#pragma once
// The paint of one main colour.

#include "engine/math/Color.h"
#include "game/board/visuals/ItemColour.h"

struct ItemColourWrapper {
    ItemColour colourID = ItemColour::Red;
    engine::Color mainColour;
    engine::Color detailColour;
    engine::Color glowColour;
    float mainValue = 0.0f;
};
