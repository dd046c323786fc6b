#pragma once
// The soul-gem shop: three permanent upgrades bought with soul gems, each writing one offline
// value of the board (automatic-merge minutes, offline earnings, offline spawning). Levels are
// kept for good and given to the board at start, level 0 included. Start it before the board,
// so that the board's first offline return already sees them.
//
// Stored in one dictionary save value: "soulUpgrade" + the upgrade's number = its
// level, and "soulPurchases" = the upgrades bought in all; each entry name is its legacy key.

#include <array>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/progression/SoulShopItem.h"
#include "game/progression/SoulUpgrade.h"

namespace engine {
class Text;
class TypeRegistry;
}  // namespace engine
class SaveValueIntDictionary;
class SoulGemMenu;
class SoulUpgradeSlot;
class UIScreen;

class SoulGemShop : public engine::Behaviour {
    VORN_CLASS(SoulGemShop, engine::Behaviour)

public:
    // The price of the next level by current level; from level 5 on nothing is for sale.
    static constexpr std::array<double, 5> costs = {5000, 100000, 20000000, 40000000000, 8000000000000};

    // The instance stored at creation, else the one in the scene; null when there is none.
    static SoulGemShop* Instance();
    static int SoulUpgradesBought();
    static void SetSoulUpgradesBought(int value);

    static double GetUpgradeCost(int level);
    // Writes the value into the board's setting of that upgrade.
    static void ApplyModifier(SoulUpgrade type, float value);

    void Open();
    void Close();
    void Refresh();
    // One level more when it is for sale and the soul gems held pay for it.
    void Upgrade(SoulUpgrade type);
    // The item of a type; null when the shop sells none.
    const SoulShopItem* Item(SoulUpgrade type) const;

    // Scene data.
    std::vector<SoulShopItem> soulShopItems;
    std::vector<SoulUpgradeSlot*> soulUpgradeSlots;
    UIScreen* menu = nullptr;
    SoulGemMenu* mainMenu = nullptr;
    engine::Text* currentGemText = nullptr;

    // Filled by the save registry; the key stands in SoulGemShop.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    SaveValueIntDictionary* saveSoulUpgrades = nullptr;

protected:
    void Awake() override;
    void Start() override;

private:
    void Init();
    int LoadLevel(SoulUpgrade type) const;
    SoulShopItem* Find(SoulUpgrade type);
    void ShowRows(bool setup);

    std::map<SoulUpgrade, std::size_t> soulUpgradeDictionary;  // index into soulShopItems
};
