#include "game/progression/AchievementTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "game/progression/AchievementController.h"
#include "game/progression/AchievementSlot.h"
#include "game/save/SaveValueIntDictionary.h"

void RegisterAchievementTypes(engine::TypeRegistry& registry) {
    registry.Class<AchievementController>("AchievementController")
        .Field("saveAchievements", &AchievementController::saveAchievements)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"AchievementControllerTiers"});
    registry.Class<AchievementSlot>("AchievementSlot");
}
