#pragma once
// What the upgrades set on the board's forge: the shop whose levels they load, the forge level
// and the forge display, and the timer's chances and speed. The board implements it.

#include <string>
#include <vector>

#include "game/board/tuning/ForgeShop.h"

class ForgeSettings {
public:
    virtual const std::string& SelectedShop() const = 0;
    virtual const std::vector<ForgeShop>& GetForgeShops() const = 0;
    // The level of the items the forge makes.
    virtual int ForgeStartIndex() const = 0;
    // The last level of the current shop's ladder.
    virtual int GetMaxIndex() const = 0;
    virtual void LoadForgeLevel(int level) = 0;
    // False at the last level of the ladder.
    virtual bool IncreaseForgeLevel() = 0;
    // The forge display shows the forge's level again.
    virtual void ResetDisplayObject() = 0;
    virtual void SetDisplayIndex(int itemIndex) = 0;
    virtual void SetupSpeed(int level) = 0;
    virtual void SetupGemChance(int level) = 0;
    virtual void SetupDoubleChance(int level) = 0;
    virtual void SetupLevelBoostChance(int level) = 0;

    // The board of the current scene, null when there is none.
    static ForgeSettings* Find();

protected:
    ~ForgeSettings() = default;
};
