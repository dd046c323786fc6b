#include "game/progression/RewardServiceTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/progression/BasicSplashScreen.h"
#include "game/progression/GiftManager.h"
#include "game/progression/Vault.h"

void RegisterRewardServiceTypes(engine::TypeRegistry& registry) {
    registry.Class<Vault>("Vault");
    registry.Class<GiftManager>("GiftManager");
    registry.Class<BasicSplashScreen>("BasicSplashScreen");
}
