#include "game/board/BoardTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveValueIntDictionary.h"

void RegisterBoardTypes(engine::TypeRegistry& registry) {
    registry.Class<MergeManager>("MergeManager")
        .Field("saveOptionData", &MergeManager::saveOptionData)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"MergeManagerOptionData"})
        .Field("saveLockLowQuality", &MergeManager::saveLockLowQuality)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"MergeManagerLockLowQuality"});
    registry.Class<CenterToObject>("CenterToObject");
    registry.Class<UpgradeController>("UpgradeController");
}
