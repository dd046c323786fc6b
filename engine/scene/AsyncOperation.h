#pragma once
// Progress of an asynchronous scene load or unload. It completes in the load phase of a later
// frame; Completed() is raised then, once.

#include "engine/core/Event.h"

namespace engine {

class AsyncOperation {
public:
    bool IsDone() const { return done; }
    float Progress() const { return done ? 1.0f : 0.0f; }
    Event<>& Completed() { return completed; }

    // Called by the scene manager.
    void Complete() {
        if (done) return;
        done = true;
        completed.Invoke();
    }

private:
    bool done = false;
    Event<> completed;
};

}  // namespace engine
