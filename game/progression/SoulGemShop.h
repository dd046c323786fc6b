#pragma once
// The soul-gem shop. Smallest form: nothing is on sale yet, so it holds no levels and the
// board keeps its own offline values. It starts before the board, whose start-up reads the
// offline values that the shop's bought levels set.

#include "engine/scene/Behaviour.h"

class SaveValueIntDictionary;

class SoulGemShop : public engine::Behaviour {
    VORN_CLASS(SoulGemShop, engine::Behaviour)

public:
    // The stored instance, else the one in the scene; null when there is none.
    static SoulGemShop* Instance();

    SaveValueIntDictionary* saveSoulUpgrades = nullptr;  // "SoulGemShopUpgrades"

protected:
    void Awake() override;
};
