#pragma once
// One rune in a slot's socket. Its text form, kept in the board's slot records, is the effect
// and the tier as whole numbers joined by "|" ("2|3" is an Epic Fortune rune).

#include <string>
#include <string_view>

#include "game/board/RuneEffect.h"
#include "game/board/visuals/Tier.h"

class Rune {
public:
    Rune(RuneEffect effect, Tier tier) : runeEffect(effect), runeTier(tier) {}
    // A text that is not two whole numbers joined by "|" is logged and read as Earnings Common.
    explicit Rune(std::string_view data);

    std::string SaveRune() const;

    RuneEffect runeEffect = RuneEffect::Earnings;
    Tier runeTier = Tier::Common;

    bool operator==(const Rune&) const = default;
};
