#include "game/board/MergingTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/AutoMerger.h"
#include "game/board/MultPopoff.h"
#include "game/board/NewItemDisplay.h"
#include "game/board/Popoff.h"
#include "game/board/Pulsar.h"
#include "game/board/TimeSinceAwayHandler.h"

void RegisterMergingTypes(engine::TypeRegistry& registry) {
    registry.Class<AutoMerger>("AutoMerger")
        .Field("saveMergeTime", &AutoMerger::saveMergeTime)
        .Attr(Vorn::Save::ManagedSaveValueAttribute{"AutoMergerTime"});
    registry.Class<TimeSinceAwayHandler>("TimeSinceAwayHandler");
    registry.Class<NewItemDisplay>("NewItemDisplay");
    registry.Class<Popoff>("Popoff");
    registry.Class<MultPopoff>("MultPopoff");
    registry.Class<Pulsar>("Pulsar");
}
