#pragma once
// One tier of lucky box: its picture, how many runes each row of the reveal holds and the
// relative weight of each rune tier.

#include <string>
#include <vector>

#include "game/board/visuals/Tier.h"

struct LuckyBoxTemplate {
    Tier tier = Tier::Common;
    std::string sprite;
    std::vector<int> format;           // runes per row of the reveal
    std::vector<float> probabilities;  // weights by rune tier

    // Runes per box: the sum of `format`.
    int Count() const;
    // A rune tier drawn by the weights; Common when the draw falls past every weight.
    Tier GetRandomTier() const;
};
