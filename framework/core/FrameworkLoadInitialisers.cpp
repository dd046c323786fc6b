#include "framework/core/FrameworkLoadInitialisers.h"

#include "framework/android/AndroidEvents.h"
#include "framework/core/SceneLoader.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/general/NewSessionDetector.h"
#include "framework/general/ThreadSafeCallbackController.h"
#include "framework/helper/TimeHelper.h"
#include "framework/save/SaveManager.h"

namespace Vorn::Core {

std::vector<engine::LoadInitialiser> FrameworkLoadInitialisers() {
    return {
        {"SceneLoader", &SceneLoader::Initialize},
        {"AndroidEvents", &Android::AndroidEvents::Initialize},
        {"BehaviourEventBroadcaster", &General::BehaviourEventBroadcaster::Initialize},
        {"AppFocusMethodBroadcaster", &General::AppFocusMethodBroadcaster::Initialize},
        {"NewSessionDetector", &General::NewSessionDetector::Initialize},
        {"ThreadSafeCallbackController", &General::ThreadSafeCallbackController::Initialize},
        {"TimeHelper", &Helper::TimeHelper::Initialize},
        {"DebugLogger", &Debugging::DebugLogger::Initialize},
        {"SaveManager", &Save::SaveManager::RuntimeInitializeOnLoad},
    };
}

}  // namespace Vorn::Core
