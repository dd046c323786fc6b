#include "game/core/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/localisation/LocalisationTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    RegisterLocalisationTypes(registry);
}
