/*
 * Enters the localisation components in the type registry, each under its class name; a further
 * component needs a line of its own here.
 */
#include "game/localisation/LocalisationTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/LocaliseFormat.h"
#include "game/localisation/LocaliseText.h"

void RegisterLocalisationTypes(engine::TypeRegistry& registry) {
    registry.Class<LocalisationManager>("LocalisationManager");
    registry.Class<LocaliseText>("LocaliseText");
    registry.Class<LocaliseFormat>("LocaliseFormat");
}
