#include "framework/general/GeneralTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/general/DateRange.h"
#include "framework/general/InstantiateHelper.h"
#include "framework/general/NewSessionDetector.h"
#include "framework/general/ObjectFinder.h"
#include "framework/general/PersistentComponent.h"
#include "framework/general/RuntimePlatformListenerAndBroadcaster.h"
#include "framework/general/SceneHelper.h"
#include "framework/general/Singleton.h"

namespace Vorn::General {

// Static classes are abstract: the registry lists them for their static members only.
void RegisterGeneralTypes(engine::TypeRegistry& registry) {
    registry.Class<BehaviourEventBroadcaster>("Vorn.General.BehaviourEventBroadcaster");
    registry.Class<BehaviourEventBroadcaster::SceneStartTrigger>(
        "Vorn.General.BehaviourEventBroadcaster+SceneStartTrigger");
    registry.Class<AppFocusMethodBroadcaster>("Vorn.General.AppFocusMethodBroadcaster").Abstract();
    registry.Class<AppFocusMethodInfo>("Vorn.General.AppFocusMethodInfo");
    registry.Class<NewSessionDetector>("Vorn.General.NewSessionDetector").Abstract();
    registry.Class<SceneHelper>("Vorn.General.SceneHelper").Abstract();
    registry.Class<InstantiateHelper>("Vorn.General.InstantiateHelper").Abstract();
    registry.Class<PersistentComponent>("Vorn.General.PersistentComponent");
    registry.Class<RuntimePlatformListenerAndBroadcaster>("Vorn.General.RuntimePlatformListenerAndBroadcaster");
    registry.Class<ObjectFinder>("ObjectFinder").Abstract();
    registry.Class<DateRange>("Vorn.General.DateRange");
    registry.GenericDefinition<Singleton>("Singleton`1").Base<engine::Behaviour>().Abstract();
}

}  // namespace Vorn::General
