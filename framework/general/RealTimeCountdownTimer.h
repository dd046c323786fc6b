#pragma once
// Counts down to a moment on the device's UTC clock, so time spent in the background counts.
// Cancelling only makes the remaining time read 0: a timer still active then completes at its
// next frame.

#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "framework/general/BaseTimer.h"

namespace Vorn::General {

class RealTimeCountdownTimer : public BaseTimer {
    VORN_CLASS(RealTimeCountdownTimer, BaseTimer)

public:
    // A new, inactive timer on a new object named `name` (the type's name when empty).
    static RealTimeCountdownTimer* CreateTimerInScene(bool persistent = false, const std::string& name = {});
    static RealTimeCountdownTimer* StartTimer(engine::DateTime endTimeUtc, bool persistent = false,
                                              const std::string& name = {});
    static RealTimeCountdownTimer* StartTime(engine::TimeSpan timeUntilComplete, bool persistent = false,
                                             const std::string& name = {});

    using BaseTimer::ActivateTimer;
    // Counts from now to the end; an end already passed completes inside the call.
    void ActivateTimer(engine::DateTime endTimeUtc);
    void ActivateTimer(engine::TimeSpan timeUntilComplete);
    void DeactivateTimer();
    void CancelTimer() { timerIsInitialized = false; }

    // Seconds from UTC now to the end; 0 when not initialised.
    double TimeRemaining() const override;
    // Seconds from the activation to the end.
    float GetTimerDuration() const override { return timerDuration; }

protected:
    void UpdateTimer() override {}
    void OnTimerComplete() override {}

private:
    void InitializeTimer();

    engine::DateTime endTime;
    float timerDuration = 0;
    bool timerIsInitialized = false;
};

}  // namespace Vorn::General
