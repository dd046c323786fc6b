/*
 * Enters three board classes in the type registry, two through their own RegisterType and
 * TimeSinceAwayHandler directly under its name.
 */
#include "game/board/MergingTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/AutoMerger.h"
#include "game/board/NewItemDisplay.h"
#include "game/board/TimeSinceAwayHandler.h"

void RegisterMergingTypes(engine::TypeRegistry& registry) {
    AutoMerger::RegisterType(registry);
    registry.Class<TimeSinceAwayHandler>("TimeSinceAwayHandler");
    NewItemDisplay::RegisterType(registry);
}
