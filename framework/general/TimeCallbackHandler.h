#pragma once
// Deferred callbacks run from the broadcaster's per-frame event, so nothing fires before the
// first valid scene. A request cannot be cancelled; an action that throws is not run again.

#include <functional>

namespace Vorn::General {

class TimeCallbackHandler {
public:
    using Action = std::function<void()>;

    // At the first broadcast frame after this call (the following one when asked from inside
    // a broadcast).
    static void CallbackNextFrame(Action action);

    // After `duration` seconds of scaled or real time, counted from the first broadcast frame
    // after the request; that frame counts whole, so a duration of 0 or less fires there. The
    // filter leaves out the long frames of a scene load.
    static void CallbackAfterTime(float duration, Action action, bool ignoreSceneLoadIncreasedDeltaTime = true);
    static void CallbackAfterUnscaledTime(float duration, Action action, bool ignoreSceneLoadIncreasedDeltaTime = true);
    static void CallbackAfterTimeType(float duration, Action action, bool useUnscaledTime,
                                      bool ignoreSceneLoadIncreasedDeltaTime);
};

}  // namespace Vorn::General
