#include "game/board/BoardTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/CenterToObject.h"
#include "game/board/CurrencyController.h"
#include "game/board/MergeManager.h"

void RegisterBoardTypes(engine::TypeRegistry& registry) {
    registry.Class<MergeManager>("MergeManager");
    registry.Class<CenterToObject>("CenterToObject");
    registry.Class<CurrencyController>("CurrencyController");
}
