#include "framework/core/FrameworkLoadInitialisers.h"

#include "framework/android/AndroidEvents.h"
#include "framework/core/SceneLoader.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/general/NewSessionDetector.h"

namespace Vorn::Core {

std::vector<engine::LoadInitialiser> FrameworkLoadInitialisers() {
    return {
        {"SceneLoader", &SceneLoader::Initialize},
        {"AndroidEvents", &Android::AndroidEvents::Initialize},
        {"BehaviourEventBroadcaster", &General::BehaviourEventBroadcaster::Initialize},
        {"AppFocusMethodBroadcaster", &General::AppFocusMethodBroadcaster::Initialize},
        {"NewSessionDetector", &General::NewSessionDetector::Initialize},
    };
}

}  // namespace Vorn::Core
