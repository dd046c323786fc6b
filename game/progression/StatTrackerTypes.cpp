/*
 * Passes the registry on to StatTracker, which registers its own fields and keys.
 */
#include "game/progression/StatTrackerTypes.h"

#include "game/progression/StatTracker.h"

void RegisterStatTrackerTypes(engine::TypeRegistry& registry) { StatTracker::RegisterType(registry); }
