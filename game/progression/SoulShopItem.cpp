/*
 * Picks an item's modifier by level and builds its title and description through SoulGemTexts.
 */
#include "game/progression/SoulShopItem.h"

#include <algorithm>

#include "game/progression/SoulGemTexts.h"

float SoulShopItem::GetEffectAtTier(int tier) const {
    // Must come before the clamp: MaxLevel() is -1 for an empty table, and std::clamp requires the
    // lower bound not to exceed the upper.
    if (tierModifiers.empty()) return 0;
    return tierModifiers[static_cast<std::size_t>(std::clamp(tier, 0, MaxLevel()))];
}

std::string SoulShopItem::GetDisplayText(int tier) const {
    return SoulGemTexts::Formatted(descriptionFormat,
                                   SoulGemTexts::FloatText(GetEffectAtTier(tier) * displayMultiplier));
}

std::string SoulShopItem::GetTitle() const { return SoulGemTexts::Localised(title); }
