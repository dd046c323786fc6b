/*
 * Registers the controller through its own RegisterType, which also binds its stored key; the row
 * needs only its class name.
 */
#include "game/progression/AchievementTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/progression/AchievementController.h"
#include "game/progression/AchievementSlot.h"

void RegisterAchievementTypes(engine::TypeRegistry& registry) {
    AchievementController::RegisterType(registry);
    registry.Class<AchievementSlot>("AchievementSlot");
}
