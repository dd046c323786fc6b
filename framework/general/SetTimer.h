#pragma once
// Counts a duration down with the frame time (scaled or real, without the long frames of a
// scene load), optionally starting again at once with the overshoot carried into the next
// round. The first frame after the app regains focus is not counted, however long it was.

#include <functional>
#include <string>

#include "framework/general/BaseTimer.h"

namespace Vorn::General {

class SetTimer : public BaseTimer {
    VORN_CLASS(SetTimer, BaseTimer)

public:
    // A new, inactive timer on a new object named `name` (the type's name when empty).
    static SetTimer* CreateTimerInScene(const std::string& name = {}, bool persistent = false,
                                        bool useUnscaledTime = true);
    // A running timer that calls onComplete at each completion; a timer that does not repeat
    // then destroys its object. The object is named "Timer <duration>s" unless named. A
    // duration of 0 or less completes inside this call.
    static SetTimer* StartTimer(float duration, std::function<void()> onComplete, bool repeating = false,
                                const std::string& objectName = {}, bool persistent = false,
                                bool useUnscaledTime = true);

    double TimeRemaining() const override { return timeRemaining; }
    float GetTimerDuration() const override { return timerDuration; }
    void SetTimerDuration(float duration) { timerDuration = duration; }
    void SetTimeRemaining(double seconds) { timeRemaining = static_cast<float>(seconds); }
    // Only while active.
    void IncrementRemainingTime(float seconds);
    // Back to the full duration, without a report.
    void Reset() { timeRemaining = timerDuration; }
    void SetToUseUnscaledTime(bool unscaled) { useUnscaledTime = unscaled; }

    bool RepeatTimerOnComplete() const { return repeatTimerOnComplete; }
    void SetRepeatTimerOnComplete(bool repeat) { repeatTimerOnComplete = repeat; }
    float DeltaTimeMultiplier() const { return deltaTimeMultiplier; }
    void SetDeltaTimeMultiplier(float multiplier) { deltaTimeMultiplier = multiplier; }

    // Scene settings.
    bool resetAndActivateOnEnable = false;
    bool activateTimerOnStart = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Activating restarts a finished, deactivated or never started timer and leaves a running
    // one as it is; deactivating empties it.
    void OnActivateTimer(bool activate) override;
    void UpdateTimer() override;
    void OnTimerComplete() override;

private:
    float FrameTime();

    float timerDuration = 0;
    float timeRemaining = 0;
    bool useUnscaledTime = false;
    bool repeatTimerOnComplete = false;
    bool hasActivateBeenCalled = false;
    bool isAppResumingFromBackground = false;
    float deltaTimeMultiplier = 1;
};

}  // namespace Vorn::General
