#pragma once
// Hands actions from any thread to the main thread: they run at the next broadcast frame, in
// the order they were handed over.
//
// Initialize (a load initialiser) must run on the main thread before any other thread calls
// CallbackOnThreadSafe: it makes the queue and subscribes its drain, so the calling threads
// never touch the per-frame event.

#include <functional>

namespace Vorn::General {

class ThreadSafeCallbackController {
public:
    using Action = std::function<void()>;

    static void Initialize();
    // Any thread. Only appends to the locked queue.
    static void CallbackOnThreadSafe(Action action);
};

}  // namespace Vorn::General
