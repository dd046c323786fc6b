/*
 * Enters the gem store's controller in the type registry with its saved field, under the save name
 * that the key table in EpicUpgradeControllerTime.cpp also uses.
 */
#include "game/progression/EpicUpgradeControllerTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/progression/EpicUpgradeController.h"

void RegisterEpicUpgradeControllerTypes(engine::TypeRegistry& registry) {
    registry.Class<EpicUpgradeController>("EpicUpgradeController")
        .Field("saveStarterEnd", &EpicUpgradeController::saveStarterEnd)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"EpicUpgradeControllerStarterEnd"});
}
