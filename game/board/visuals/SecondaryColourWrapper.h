#pragma once
// The paint of one banding metal.

#include "engine/math/Color.h"
#include "game/board/visuals/ItemColour.h"

struct SecondaryColourWrapper {
    SecondaryColour colourID = SecondaryColour::Gold;
    engine::Color colour;
    float bandingValue = 0.0f;
};
