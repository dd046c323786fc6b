/*
 * Registers the save bridge and its singleton base with the type registry, base first.
 */
#include "game/save/SaveTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/save/SaveManager.h"

void RegisterSaveTypes(engine::TypeRegistry& registry) {
    registry.Class<Singleton<SaveManager>>().Of<Singleton, SaveManager>();
    registry.Class<SaveManager>("SaveManager");
}
