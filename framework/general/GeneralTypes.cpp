/*
 * Enters the module's timers, pools, scene components and static helpers in the type registry,
 * pairing C++ types with the text names they are listed under. RegisterGeneralTypes is the entry
 * point and passes the same registry on to RegisterTimers and RegisterPools. The names are plain
 * strings that the compiler does not compare with the classes, so renaming a class leaves its
 * registered name as it was.
 */
#include "framework/general/GeneralTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/general/BaseTimer.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/general/DateRange.h"
#include "framework/general/ExpandingObjectPoolGeneric.h"
#include "framework/general/IPoolObject.h"
#include "framework/general/InstantiateHelper.h"
#include "framework/general/NewSessionDetector.h"
#include "framework/general/ObjectFinder.h"
#include "framework/general/ObjectPool.h"
#include "framework/general/ObjectPoolGeneric.h"
#include "framework/general/PersistentComponent.h"
#include "framework/general/RealTimeCountdownTimer.h"
#include "framework/general/RuntimePlatformListenerAndBroadcaster.h"
#include "framework/general/SceneHelper.h"
#include "framework/general/SetTimer.h"
#include "framework/general/Singleton.h"
#include "framework/general/TemplateObjectPool.h"
#include "framework/general/TimerDisplay.h"
#include "framework/general/TimerDisplayFormatter.h"
#include "framework/general/TimerDisplayFormatterHourMinuteInitials.h"
#include "framework/general/TimerDisplayFormatterHoursMinutesSeconds.h"
#include "framework/general/TimerDisplayFormatterTwoUnitsWithInitials.h"
#include "framework/general/TimerWhileLoop.h"

namespace Vorn::General {

namespace {

void RegisterTimers(engine::TypeRegistry& registry) {
    registry.Class<BaseTimer>("Vorn.General.BaseTimer");
    registry.Class<SetTimer>("Vorn.General.SetTimer");
    registry.Class<RealTimeCountdownTimer>("Vorn.General.RealTimeCountdownTimer");
    registry.Class<TimerWhileLoop>("Vorn.General.TimerWhileLoop").Abstract();
    registry.Class<TimerDisplay>("Vorn.General.TimerDisplay");
    registry.Class<TimerDisplayFormatter>("Vorn.General.TimerDisplayFormatter");
    registry.Class<TimerDisplayFormatterHourMinuteInitials>("Vorn.General.TimerDisplayFormatterHourMinuteInitials");
    registry.Class<TimerDisplayFormatterTwoUnitsWithInitials>("Vorn.General.TimerDisplayFormatterTwoUnitsWithInitials");
    registry.Class<TimerDisplayFormatterHoursMinutesSeconds>("Vorn.General.TimerDisplayFormatterHoursMinutesSeconds");
}

// The pool templates are registered as open definitions, with no element type chosen. The 1 that
// ends their names is the number of type parameters, as in .NET type names.
void RegisterPools(engine::TypeRegistry& registry) {
    // Apart from its destructor IPoolObject has only pure virtual methods, hence Interface rather
    // than Class.
    registry.Interface<IPoolObject>("Vorn.General.IPoolObject");
    registry.Class<ObjectPool>("Vorn.General.ObjectPool");
    // ObjectPool is an ordinary class, so it can be passed to Base as a type argument.
    registry.GenericDefinition<TemplateObjectPool>("Vorn.General.TemplateObjectPool`1").Base<ObjectPool>().Abstract();
    // TemplateObjectPool without an argument is a template, not a type, so the base is given
    // through BaseDefinition instead of Base.
    registry.GenericDefinition<ObjectPoolGeneric>("Vorn.General.ObjectPoolGeneric`1")
        .BaseDefinition<TemplateObjectPool>()
        .Abstract();
    registry.GenericDefinition<ExpandingObjectPoolGeneric>("Vorn.General.ExpandingObjectPoolGeneric`1")
        .BaseDefinition<TemplateObjectPool>()
        .Abstract();
}

}  // namespace

// Static classes are abstract: the registry lists them for their static members only.
void RegisterGeneralTypes(engine::TypeRegistry& registry) {
    registry.Class<BehaviourEventBroadcaster>("Vorn.General.BehaviourEventBroadcaster");
    // The plus sign in the name marks a nested type: SceneStartTrigger is declared inside
    // BehaviourEventBroadcaster.
    registry.Class<BehaviourEventBroadcaster::SceneStartTrigger>(
        "Vorn.General.BehaviourEventBroadcaster+SceneStartTrigger");
    // The constructor is deleted, so no object can be made of this class; the same holds for
    // NewSessionDetector, InstantiateHelper and ObjectFinder.
    registry.Class<AppFocusMethodBroadcaster>("Vorn.General.AppFocusMethodBroadcaster").Abstract();
    registry.Class<AppFocusMethodInfo>("Vorn.General.AppFocusMethodInfo");
    registry.Class<NewSessionDetector>("Vorn.General.NewSessionDetector").Abstract();
    registry.Class<SceneHelper>("Vorn.General.SceneHelper").Abstract();
    registry.Class<InstantiateHelper>("Vorn.General.InstantiateHelper").Abstract();
    registry.Class<PersistentComponent>("Vorn.General.PersistentComponent");
    registry.Class<RuntimePlatformListenerAndBroadcaster>("Vorn.General.RuntimePlatformListenerAndBroadcaster");
    // ObjectFinder is declared outside any namespace, so its name carries no Vorn.General prefix.
    registry.Class<ObjectFinder>("ObjectFinder").Abstract();
    registry.Class<DateRange>("Vorn.General.DateRange");
    // Also listed without a prefix, as an open template with one parameter whose base is the
    // engine's Behaviour.
    registry.GenericDefinition<Singleton>("Singleton`1").Base<engine::Behaviour>().Abstract();
    RegisterTimers(registry);
    RegisterPools(registry);
}

}  // namespace Vorn::General
