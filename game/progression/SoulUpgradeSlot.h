#pragma once
// One row of the soul-gem shop: title, description, price and level of one upgrade, and the
// button that buys its next level.

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/progression/SoulUpgrade.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class SoulGemShop;

class SoulUpgradeSlot : public engine::Behaviour {
    VORN_CLASS(SoulUpgradeSlot, engine::Behaviour)

public:
    // Scene data.
    engine::Text* title = nullptr;
    engine::Text* description = nullptr;
    engine::Text* cost = nullptr;
    engine::Text* level = nullptr;
    engine::Button* buyButton = nullptr;
    SoulUpgrade type = SoulUpgrade::AutoMerge;

    SoulGemShop* shopRef = nullptr;

    void Setup(int currentLevel, double price, const std::string& titleText, const std::string& descriptionText,
               SoulGemShop* shop, double soulGems, bool isMax);
    void Refresh(int currentLevel, double price, const std::string& descriptionText, double soulGems, bool isMax);
    // The buy button.
    void Buy();
};
