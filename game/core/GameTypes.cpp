#include "game/core/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/save/SaveTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterSaveTypes(registry);
}
