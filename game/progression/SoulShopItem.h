#pragma once
// One soul-gem upgrade as the shop sells it: the value written into the board at each level
// (level 0 included) and its texts. The maximum level is the last index of tierModifiers.

#include <string>
#include <vector>

#include "game/progression/SoulUpgrade.h"

class SoulShopItem {
public:
    SoulUpgrade type = SoulUpgrade::AutoMerge;
    std::string title;              // localisation key
    std::string descriptionFormat;  // localisation key of a format with one placeholder
    std::vector<float> tierModifiers;
    float displayMultiplier = 1;
    int currentLevel = 0;

    int MaxLevel() const { return static_cast<int>(tierModifiers.size()) - 1; }
    bool IsMaxLevel() const { return currentLevel >= MaxLevel(); }
    // The modifier of a level; the last one beyond the table, the first below it.
    float GetEffectAtTier(int tier) const;
    // The description filled with that level's modifier times displayMultiplier.
    std::string GetDisplayText(int tier) const;
    std::string GetTitle() const;
};
