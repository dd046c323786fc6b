#pragma once
// One row of the upgrade screen: the price of the next level, the level, an optional
// description of what the level gives (baseValue + multiplier x level through a localised
// format), the buy button and the row's notify toggle.
//
// The row's numbers come from Tuning/Upgrades.json, one row per upgrade in the controller's
// order (forge, speed, gem, double, level boost).

#include <array>
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine
class TuningFile;

struct UpgradeSlot {
    static constexpr engine::Color AffordableColour{1.0f, 0.9518291f, 0.7877358f, 1.0f};
    static constexpr engine::Color UnaffordableColour{1.0f, 0.0f, 0.0f, 1.0f};

    engine::Text* costText = nullptr;
    engine::Text* currentLevelText = nullptr;
    engine::Text* descriptionText = nullptr;  // optional
    engine::Button* button = nullptr;
    engine::Toggle* notificationToggle = nullptr;
    std::string descriptionFormat;  // localisation key, {0} = the row's value
    double baseValue = 0;
    double multiplier = 0;

    void Setup(int currentLevel, double cost, double currentMoney, int maxLevel);
    double ValueAt(int level) const { return baseValue + multiplier * level; }

    // The five rows' numbers (no scene parts); nullopt, with every problem logged, when refused.
    // The speed row describes the board's forge, so its value at each level must be the spawn
    // time that a forge of `maxSpawnTime` has at that level.
    static std::optional<std::array<UpgradeSlot, 5>> ReadRows(TuningFile& file, float maxSpawnTime);
};
