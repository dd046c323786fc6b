/*
 * Enters the soul-upgrade enum, the menu, the shop and its row into the type registry. The row is
 * registered by name alone, without fields or stored keys.
 */
#include "game/progression/SoulGemShopTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/SoulGemShop.h"
#include "game/progression/SoulUpgrade.h"
#include "game/progression/SoulUpgradeSlot.h"

void RegisterSoulGemShopTypes(engine::TypeRegistry& registry) {
    registry.Enum<SoulUpgrade>("SoulUpgrade").Names(SoulUpgradeNames);
    SoulGemMenu::RegisterType(registry);
    SoulGemShop::RegisterType(registry);
    registry.Class<SoulUpgradeSlot>("SoulUpgradeSlot");
}
