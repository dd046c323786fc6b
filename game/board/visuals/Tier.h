#pragma once
// Rarity of runes and rewards.

#include <array>
#include <string_view>

enum class Tier { Common = 0, Uncommon, Rare, Epic, Legendary };

inline constexpr std::array<std::string_view, 5> TierNames = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
