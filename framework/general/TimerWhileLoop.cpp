#include "framework/general/TimerWhileLoop.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Object.h"

namespace Vorn::General {

namespace {

// Short enough that every frame ends a round, long enough that the timer counts.
constexpr float EveryFrame = 1e-6f;

float CheckInterval(float checkFrequency) {
    if (checkFrequency > 0 && !engine::Mathf::Approximately(checkFrequency, 0.0f)) return checkFrequency;
    engine::Log::Error("TimerWhileLoop: the check frequency must be above 0, was " + std::to_string(checkFrequency) +
                       "; checking at every frame");
    return EveryFrame;
}

std::function<bool()> ConditionOrMet(std::function<bool()> completeCondition) {
    if (completeCondition) return completeCondition;
    engine::Log::Error("TimerWhileLoop: no complete condition given; it counts as met");
    return [] { return true; };
}

// One loop, owned by its subscription to the timer's completion.
struct Loop {
    SetTimer* timer;
    std::function<bool()> condition;
    std::function<void()> onComplete;
    std::function<void()> onLoop;
    engine::EventHandle check;

    void OnTimerComplete() {
        if (!condition()) {
            if (onLoop) onLoop();
            timer->ActivateTimer(true);
            return;
        }
        // The raise keeps this loop alive until the handler returns.
        check.Reset();
        engine::Destroy(timer);
        if (onComplete) onComplete();
    }
};

}  // namespace

SetTimer* TimerWhileLoop::Create(std::function<bool()> completeCondition, float checkFrequency,
                                 std::function<void()> onComplete, std::function<void()> onLoop, bool persistent,
                                 const std::string& timerName) {
    SetTimer* timer = SetTimer::CreateTimerInScene(timerName, persistent, true);
    auto loop = std::make_shared<Loop>(
        Loop{timer, ConditionOrMet(std::move(completeCondition)), std::move(onComplete), std::move(onLoop), {}});
    loop->check = timer->TimerCompleteAction.Subscribe([loop] { loop->OnTimerComplete(); });
    timer->SetTimerDuration(CheckInterval(checkFrequency));
    timer->ActivateTimer(true);
    return timer;
}

}  // namespace Vorn::General
