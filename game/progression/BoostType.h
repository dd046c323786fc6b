#pragma once
// The kinds of board boost and the boost cycle's states, with their names in tuning data.

#include <array>
#include <string_view>

enum class BoostType { Level = 0, Speed = 1, Income = 2, Merge = 3 };
enum class BoostState { Waiting = 0, Available = 1, Active = 2 };

inline constexpr int BoostTypeCount = 4;
inline constexpr std::array<std::string_view, BoostTypeCount> BoostTypeNames{"Level", "Speed", "Income", "Merge"};
