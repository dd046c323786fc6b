#include "game/progression/RewardServiceTypes.h"

#include "game/progression/Vault.h"

void RegisterRewardServiceTypes(engine::TypeRegistry& registry) { Vault::RegisterType(registry); }
