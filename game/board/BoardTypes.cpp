#include "game/board/BoardTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/progression/UpgradeController.h"

void RegisterBoardTypes(engine::TypeRegistry& registry) {
    registry.Class<MergeManager>("MergeManager");
    registry.Class<CenterToObject>("CenterToObject");
    registry.Class<UpgradeController>("UpgradeController");
}
