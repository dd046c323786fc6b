/*
 * Passes the registry to the RegisterType of each class, so what gets registered is decided there.
 */
#include "game/progression/RewardServiceTypes.h"

#include "game/progression/Vault.h"
#include "game/progression/VaultBonus.h"
#include "game/screens/InGameNotifications.h"

void RegisterRewardServiceTypes(engine::TypeRegistry& registry) {
    Vault::RegisterType(registry);
    VaultBonus::RegisterType(registry);
    InGameNotifications::RegisterType(registry);
}
