#pragma once
// A boost as offered or running: its kind, whether it is the supercharged form, and how strong
// and how long (seconds) it is.

#include "game/progression/BoostType.h"

struct MagnitudeTimePair {
    float magnitude = 1;
    float time = 0;
};

// One weighted variant of a boost kind; the weight is relative to the others of its kind.
struct BoostDataWrapper {
    float probability = 1;
    MagnitudeTimePair data;
};

struct Boost {
    BoostType boostType = BoostType::Level;
    bool superCharged = false;
    MagnitudeTimePair boostData;
};
