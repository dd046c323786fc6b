#include "game/progression/SoulGemShopTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "game/progression/SoulGemShop.h"
#include "game/save/SaveValueIntDictionary.h"

void RegisterSoulGemShopTypes(engine::TypeRegistry& registry) {
    registry.Class<SoulGemShop>("SoulGemShop")
        .Field("saveSoulUpgrades", &SoulGemShop::saveSoulUpgrades)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"SoulGemShopUpgrades"});
}
