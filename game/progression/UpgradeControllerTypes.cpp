/*
 * Enters the two controllers in the type registry, each with its save-value fields and the keys
 * those values are managed under.
 */
#include "game/progression/UpgradeControllerTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveValueIntDictionary.h"

void RegisterUpgradeControllerTypes(engine::TypeRegistry& registry) {
    // Each Attr belongs to the Field directly above it, so the pairs must stay together. The
    // strings identify stored values; renaming one would detach the existing saves.
    registry.Class<UpgradeController>("UpgradeController")
        .Field("saveUpgradeLevels", &UpgradeController::saveUpgradeLevels)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"UpgradeControllerUpgradeLevels"})
        .Field("saveUpgradeNotifications", &UpgradeController::saveUpgradeNotifications)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"UpgradeControllerNotifications"});
    registry.Class<EpicUpgradeController>("EpicUpgradeController")
        .Field("saveStarterEnd", &EpicUpgradeController::saveStarterEnd)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"EpicUpgradeControllerStarterEnd"});
}
