#pragma once
// The definition of one rune effect: its pictures, its texts and its strength at each tier.

#include <string>
#include <vector>

#include "game/board/RuneEffect.h"

struct RuneTemplate {
    RuneEffect runeEffect = RuneEffect::Earnings;
    std::string symbol;  // sprite names
    std::string background;
    std::vector<float> effectMagnitudes;  // by tier, in percent
    std::string name;                     // localisation key
    std::string descriptionFormat;
    std::string localisedID;  // localisation key of the description, {0} = magnitude
};
