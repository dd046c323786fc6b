#include "game/core/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/ItemTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) { RegisterItemTypes(registry); }
