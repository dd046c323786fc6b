#include "game/core/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/screens/ScreenTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) { RegisterScreenTypes(registry); }
