#pragma once
// The three permanent upgrades bought with soul gems, each writing one offline value of the board.

#include <array>
#include <string_view>

enum class SoulUpgrade { AutoMerge = 0, OfflineEarnings = 1, OfflineForge = 2 };

inline constexpr std::array<std::string_view, 3> SoulUpgradeNames = {"AutoMerge", "OfflineEarnings", "OfflineForge"};
