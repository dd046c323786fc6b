#include "framework/general/ThreadSafeCallbackController.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/general/BehaviourEventBroadcaster.h"

namespace Vorn::General {

namespace {

struct DrainState {
    engine::EventHandle drain;
};

// One failing action must not lose the others of its batch.
void RunGuarded(const ThreadSafeCallbackController::Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ThreadSafeCallbackController: a handed-over action failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("ThreadSafeCallbackController: a handed-over action failed");
    }
}

// Runs outside the lock, so an action may hand over another one: that waits for the next frame.
void Drain() {
    for (const auto& action : engine::Runtime::Current().HandOff().TakeAll()) RunGuarded(action);
}

}  // namespace

void ThreadSafeCallbackController::Initialize() {
    auto& state = engine::Runtime::Current().State<DrainState>();
    if (!state.drain.IsActive()) state.drain = BehaviourEventBroadcaster::UpdateAction().Subscribe(&Drain);
}

void ThreadSafeCallbackController::CallbackOnThreadSafe(Action action) {
    engine::Runtime::Current().HandOff().Post(std::move(action));
}

}  // namespace Vorn::General
