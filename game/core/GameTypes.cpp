/*
 * Registers the save types and then the screen types in the same registry.
 */
#include "game/core/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/save/SaveTypes.h"
#include "game/screens/ScreenTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterSaveTypes(registry);
    RegisterScreenTypes(registry);
}
