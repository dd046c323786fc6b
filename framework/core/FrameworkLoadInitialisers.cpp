#include "framework/core/FrameworkLoadInitialisers.h"

#include "framework/debugging/DebugLogger.h"
#include "framework/general/ThreadSafeCallbackController.h"
#include "framework/helper/TimeHelper.h"

namespace Vorn::Core {

std::vector<engine::LoadInitialiser> FrameworkLoadInitialisers() {
    return {
        {"ThreadSafeCallbackController", &General::ThreadSafeCallbackController::Initialize},
        {"TimeHelper", &Helper::TimeHelper::Initialize},
        {"DebugLogger", &Debugging::DebugLogger::Initialize},
    };
}

}  // namespace Vorn::Core
