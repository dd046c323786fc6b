#pragma once
// Actions run once some real seconds have passed, from the frames' update hook: how the desktop
// stand-in answers "a moment later", as an SDK does. An action always waits for a later frame
// than the one that asked for it.

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace platform::adverts {

class DelayedActions {
public:
    using Action = std::function<void()>;

    void After(double seconds, Action action);
    std::size_t PendingCount() const { return pending.size(); }

private:
    struct Pending {
        double due;
        int firstFrame;
        Action action;
    };

    void RunDue();

    std::vector<Pending> pending;
    engine::EventHandle tick;
};

}  // namespace platform::adverts
