#include "platform/adverts/DelayedActions.h"

#include <utility>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

namespace platform::adverts {

void DelayedActions::After(double seconds, Action action) {
    pending.push_back({engine::Time::UnscaledTime() + seconds, engine::Time::FrameCount() + 1, std::move(action)});
    if (!tick.IsActive()) tick = engine::FrameLoop::UpdateHook().Subscribe([this] { RunDue(); });
}

// Takes the due actions out first: one of them may ask for more, which wait for a later hook.
void DelayedActions::RunDue() {
    const double now = engine::Time::UnscaledTime();
    const int frame = engine::Time::FrameCount();
    std::vector<Action> due;
    std::vector<Pending> later;
    for (Pending& entry : pending) {
        if (entry.due <= now && entry.firstFrame <= frame)
            due.push_back(std::move(entry.action));
        else
            later.push_back(std::move(entry));
    }
    pending = std::move(later);
    if (pending.empty()) tick.Reset();
    for (Action& action : due) action();
}

}  // namespace platform::adverts
