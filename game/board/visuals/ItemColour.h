#pragma once
// The main colours of items and the two banding metals.

#include <array>
#include <string_view>

enum class ItemColour { Red = 0, White, Black, Purple, Brown, Blue, Green };
enum class SecondaryColour { Gold = 0, Silver };

inline constexpr std::array<std::string_view, 7> ItemColourNames = {"Red",   "White", "Black", "Purple",
                                                                    "Brown", "Blue",  "Green"};
inline constexpr std::array<std::string_view, 2> SecondaryColourNames = {"Gold", "Silver"};
