#include "framework/general/ThreadSafeCallbackController.h"

#include <exception>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/general/BehaviourEventBroadcaster.h"

namespace Vorn::General {

namespace {

struct HandOffState {
    std::mutex lock;
    std::vector<ThreadSafeCallbackController::Action> queue;
    engine::EventHandle drain;
};

HandOffState& State() { return engine::Runtime::Current().State<HandOffState>(); }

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
    HandOffState& state = State();
    std::vector<ThreadSafeCallbackController::Action> batch;
    {
        std::lock_guard guard(state.lock);
        batch.swap(state.queue);
    }
    for (const auto& action : batch) RunGuarded(action);
}

}  // namespace

void ThreadSafeCallbackController::Initialize() {
    HandOffState& state = State();
    if (!state.drain.IsActive()) state.drain = BehaviourEventBroadcaster::UpdateAction().Subscribe(&Drain);
}

void ThreadSafeCallbackController::CallbackOnThreadSafe(Action action) {
    HandOffState& state = State();
    std::lock_guard guard(state.lock);
    state.queue.push_back(std::move(action));
}

}  // namespace Vorn::General
