/*
 * Registers the rig classes by name; CycleDisplay also exposes its display counter as a named
 * field.
 */
#include "game/board/rigs/RigTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/rigs/CharacterCreation.h"
#include "game/board/rigs/CycleDisplay.h"

void RegisterRigTypes(engine::TypeRegistry& registry) {
    registry.Class<CharacterCreation>("CharacterCreation");
    registry.Class<CycleDisplay>("CycleDisplay").Field("display", &CycleDisplay::display);
}
