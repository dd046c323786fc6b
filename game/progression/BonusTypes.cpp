/*
 * Puts three behaviours into the registry: two through their own RegisterType, while
 * BoostParticles needs only its class name.
 */
#include "game/progression/BonusTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/progression/BonusManager.h"
#include "game/progression/BoostController.h"
#include "game/progression/BoostParticles.h"

void RegisterBonusTypes(engine::TypeRegistry& registry) {
    BonusManager::RegisterType(registry);
    BoostController::RegisterType(registry);
    registry.Class<BoostParticles>("BoostParticles");
}
