#include "game/board/MergingTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/AutoMerger.h"
#include "game/board/NewItemDisplay.h"
#include "game/board/TimeSinceAwayHandler.h"

void RegisterMergingTypes(engine::TypeRegistry& registry) {
    registry.Class<AutoMerger>("AutoMerger")
        .Field("saveMergeTime", &AutoMerger::saveMergeTime)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"AutoMergerTime"});
    registry.Class<TimeSinceAwayHandler>("TimeSinceAwayHandler");
    registry.Class<NewItemDisplay>("NewItemDisplay")
        .Field("saveHasPestered", &NewItemDisplay::saveHasPestered)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"NewItemDisplayHasPesteredReview"});
}
