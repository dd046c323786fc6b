#pragma once
// The kinds of item; each kind has its own meshes and its own turn on the tile.

#include <array>
#include <string_view>

enum class ItemType { Dagger = 0, Sword, Axe, Mace, Bow, Hammer, Helmet, Shield, Circlet, Wand, Staff, Hat };

inline constexpr std::array<std::string_view, 12> ItemTypeNames = {
    "Dagger", "Sword", "Axe", "Mace", "Bow", "Hammer", "Helmet", "Shield", "Circlet", "Wand", "Staff", "Hat"};
