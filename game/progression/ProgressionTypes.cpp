#include "game/progression/ProgressionTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/progression/DamagedSaveScreen.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/GiftManager.h"
#include "game/save/SaveValueIntDictionary.h"

void RegisterProgressionTypes(engine::TypeRegistry& registry) {
    using Vorn::Save::ManagedSaveValueAttribute;
    registry.Class<GiftManager>("GiftManager");
    registry.Class<DamagedSaveScreen>("DamagedSaveScreen");
    registry.Class<EpicUpgradeController>("EpicUpgradeController")
        .Field("saveStarterEnd", &EpicUpgradeController::saveStarterEnd)
        .Attr(ManagedSaveValueAttribute{"EpicUpgradeControllerStarterEnd"});
}
