#pragma once
// The forge upgrades of the current shop. Smallest form: no upgrades bought yet, so a shop's
// set-up gives the board level 0 of every upgrade.

#include <limits>

#include "engine/scene/Behaviour.h"

namespace Vorn::Save {
class SaveValueInt;
}
class SaveValueIntDictionary;

class UpgradeController final : public engine::Behaviour {
    VORN_CLASS(UpgradeController, engine::Behaviour)

public:
    // Loads the shop's upgrade levels and hands them to the board.
    void Setup(int upgradeCostStart, float upgradeCostExpMult);
    // Gold the cheapest upgrade on sale costs; nothing is on sale yet.
    double GetCheapestUpgrade() const { return std::numeric_limits<double>::infinity(); }

    SaveValueIntDictionary* saveUpgradeLevels = nullptr;          // "UpgradeControllerUpgradeLevels"
    Vorn::Save::SaveValueInt* saveUpgradeNotifications = nullptr;  // "UpgradeControllerNotifications"
};
