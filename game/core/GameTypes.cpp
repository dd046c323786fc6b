#include "game/core/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/progression/StatTrackerTypes.h"
#include "game/save/SaveBridgeTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterSaveBridgeTypes(registry);
    RegisterStatTrackerTypes(registry);
}
