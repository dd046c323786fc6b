#pragma once
// The gifts of the gift screen, from Tuning/Gifts.json. Every choice names a grant of the closed
// table (GiftGrant), a positive amount and a text key; a table with any problem is refused as a
// whole, logged entry by entry, and no gift is offered.

#include <vector>

#include "game/progression/Gift.h"

class TuningFile;

class GiftTuning {
public:
    static std::vector<Gift> Load();
    static std::vector<Gift> Read(TuningFile& file);
};
