#pragma once
// The colours one item is painted with; all zero for an item that does not exist.

#include "engine/math/Color.h"

struct ColourProfile {
    engine::Color mainColour;
    engine::Color detailColour;
    engine::Color bandingColour;
    engine::Color glowColour;
    float bandingValue = 0.0f;
    float mainValue = 0.0f;

    constexpr bool operator==(const ColourProfile&) const = default;
};
