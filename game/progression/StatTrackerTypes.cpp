#include "game/progression/StatTrackerTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "game/progression/StatTracker.h"
#include "game/save/SaveValueStringDictionary.h"

void RegisterStatTrackerTypes(engine::TypeRegistry& registry) {
    registry.Class<StatTracker>("StatTracker")
        .Field("allIDs", &StatTracker::allIDs)
        .Field("saveStats", &StatTracker::saveStats)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"StatTrackerStats"});
}
