#pragma once
// What a rune in a slot raises: its earnings, its spawn speed or its double chance.

#include <array>
#include <string_view>

enum class RuneEffect { Earnings = 0, Haste, Fortune };

inline constexpr std::array<std::string_view, 3> RuneEffectNames = {"Earnings", "Haste", "Fortune"};
