#pragma once
// The one piece of runtime state that other threads may touch: actions posted from any thread,
// taken out as a batch on the main thread. It is a fixed member of the Runtime, because the
// runtime's module-state map is main-thread only.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    void Post(Action action) {
        std::lock_guard guard(lock);
        queue.push_back(std::move(action));
    }

    // Everything posted so far, in posting order.
    std::vector<Action> TakeAll() {
        std::vector<Action> batch;
        std::lock_guard guard(lock);
        batch.swap(queue);
        return batch;
    }

private:
    std::mutex lock;
    std::vector<Action> queue;
};

}  // namespace engine
