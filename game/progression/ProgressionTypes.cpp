#include "game/progression/ProgressionTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/progression/DamagedSaveScreen.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/GiftManager.h"
#include "game/progression/RuneManager.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveValueIntDictionary.h"

void RegisterProgressionTypes(engine::TypeRegistry& registry) {
    using Vorn::Save::ManagedSaveValueAttribute;
    registry.Class<UpgradeController>("UpgradeController")
        .Field("saveUpgradeLevels", &UpgradeController::saveUpgradeLevels)
        .Attr(ManagedSaveValueAttribute{"UpgradeControllerUpgradeLevels"})
        .Field("saveUpgradeNotifications", &UpgradeController::saveUpgradeNotifications)
        .Attr(ManagedSaveValueAttribute{"UpgradeControllerNotifications"});
    registry.Class<RuneManager>("RuneManager")
        .Field("saveRuneInventory", &RuneManager::saveRuneInventory)
        .Attr(ManagedSaveValueAttribute{"RuneManagerInventory"});
    registry.Class<GiftManager>("GiftManager");
    registry.Class<DamagedSaveScreen>("DamagedSaveScreen");
    registry.Class<EpicUpgradeController>("EpicUpgradeController")
        .Field("saveStarterEnd", &EpicUpgradeController::saveStarterEnd)
        .Attr(ManagedSaveValueAttribute{"EpicUpgradeControllerStarterEnd"});
}
