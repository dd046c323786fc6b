/*
 * Runs an action once, either at the next broadcast frame or after enough frame time has added up.
 * Each request is shared with the lambda subscribed to the update event, and the request in turn
 * holds that subscription's handle, so it stays alive until Fire resets the handle. The timed
 * entry points differ only in the clock they choose.
 */
#include "framework/general/TimeCallbackHandler.h"

#include <memory>
#include <utility>

#include "engine/core/Event.h"
#include "engine/loop/Time.h"
#include "framework/general/BehaviourEventBroadcaster.h"
#include "framework/helper/TimeHelper.h"

namespace Vorn::General {

namespace {

// One request, owned by its subscription to the per-frame event until it fires.
struct PendingCallback {
    TimeCallbackHandler::Action action;
    float duration = 0;
    bool useUnscaledTime = false;
    bool ignoreSceneLoadIncreasedDeltaTime = true;
    float accumulated = 0;
    engine::EventHandle step;
};

float FrameTime(const PendingCallback& pending) {
    if (pending.ignoreSceneLoadIncreasedDeltaTime)
        return Helper::TimeHelper::GetDeltaTimeButIgnoreIncreasedTimeFromSceneLoad(pending.useUnscaledTime);
    return pending.useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
}

// Unsubscribes before running, so an action that throws is not run again.
void Fire(PendingCallback& pending) {
    // Moved to a local because resetting the handle may release the lambda that keeps the request
    // alive; pending must not be used after the reset.
    TimeCallbackHandler::Action action = std::move(pending.action);
    pending.step.Reset();
    action();
}

}  // namespace

void TimeCallbackHandler::CallbackNextFrame(Action action) {
    auto pending = std::make_shared<PendingCallback>();
    pending->action = std::move(action);
    // The event raises a copy of its list, so a request made during a raise waits a frame.
    pending->step = BehaviourEventBroadcaster::UpdateAction().Subscribe([pending] { Fire(*pending); });
}

void TimeCallbackHandler::CallbackAfterTime(float duration, Action action, bool ignoreSceneLoadIncreasedDeltaTime) {
    CallbackAfterTimeType(duration, std::move(action), false, ignoreSceneLoadIncreasedDeltaTime);
}

void TimeCallbackHandler::CallbackAfterUnscaledTime(float duration, Action action,
                                                    bool ignoreSceneLoadIncreasedDeltaTime) {
    CallbackAfterTimeType(duration, std::move(action), true, ignoreSceneLoadIncreasedDeltaTime);
}

void TimeCallbackHandler::CallbackAfterTimeType(float duration, Action action, bool useUnscaledTime,
                                                bool ignoreSceneLoadIncreasedDeltaTime) {
    auto pending = std::make_shared<PendingCallback>();
    pending->action = std::move(action);
    pending->duration = duration;
    pending->useUnscaledTime = useUnscaledTime;
    pending->ignoreSceneLoadIncreasedDeltaTime = ignoreSceneLoadIncreasedDeltaTime;
    // The frame time is added before the comparison: with a duration of 0.05 and frames of 0.02
    // the sum goes 0.02, 0.04, 0.06 and the action fires on the third frame. A duration of 0 still
    // waits for the next raise of the event instead of firing inside this call.
    pending->step = BehaviourEventBroadcaster::UpdateAction().Subscribe([pending] {
        pending->accumulated += FrameTime(*pending);
        if (pending->accumulated >= pending->duration) Fire(*pending);
    });
}

}  // namespace Vorn::General
