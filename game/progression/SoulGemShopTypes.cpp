#include "game/progression/SoulGemShopTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/SoulGemShop.h"
#include "game/progression/SoulUpgrade.h"
#include "game/progression/SoulUpgradeSlot.h"
#include "game/save/SaveValueIntDictionary.h"

void RegisterSoulGemShopTypes(engine::TypeRegistry& registry) {
    registry.Enum<SoulUpgrade>("SoulUpgrade").Names(SoulUpgradeNames);
    registry.Class<SoulGemMenu>("SoulGemMenu")
        .Field("saveLeaveRunes", &SoulGemMenu::saveLeaveRunes)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"SoulGemMenuLeaveRunes"});
    registry.Class<SoulGemShop>("SoulGemShop")
        .Field("saveSoulUpgrades", &SoulGemShop::saveSoulUpgrades)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"SoulGemShopUpgrades"});
    registry.Class<SoulUpgradeSlot>("SoulUpgradeSlot");
}
