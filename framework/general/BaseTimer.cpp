/*
 * Turns a remaining time and a duration, both supplied by the subclass, into progress events and a
 * completion. ActivateTimer and the frame update both go through Refresh, which keeps a fixed
 * order: time, fraction, whole seconds, completion. The remaining time is asked for anew at each
 * step, so no copy of it is kept here.
 */
#include "framework/general/BaseTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace Vorn::General {

void BaseTimer::ActivateTimer(bool activate) {
    timerIsActive = activate;
    // The hook comes before Refresh, so a subclass can prepare its time before the first report
    // reads it.
    OnActivateTimer(activate);
    if (activate) Refresh();
}

void BaseTimer::Refresh() {
    timeUpdatedEvent.Invoke(TimeRemaining());
    fractionCompleteUpdatedEvent.Invoke(CompleteFraction());
    ReportSecondsRemaining();
    CheckCompletion();
}

float BaseTimer::CompleteFraction() const {
    const double duration = GetTimerDuration();
    if (duration == 0) return 0;
    // With a duration of 10, 4 seconds left give (4 - 10) / -10 = 0.6; 12 left give -0.2, returned
    // as 0; an overshoot of -2 gives 1.2, cut to 1.
    const double fraction = (TimeRemaining() - duration) / (0 - duration);
    return fraction < 0 ? 0.0f : static_cast<float>(std::min(fraction, 1.0));
}

int BaseTimer::SecondsRemaining() const {
    // Clamped, so a far-off end or a long overshoot still reads as a whole number.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::ceil(TimeRemaining()), lowest, highest));
}

bool BaseTimer::TimerIsInitialized() const { return !engine::Mathf::Approximately(GetTimerDuration(), 0.0f); }

bool BaseTimer::IsComplete() const {
    const double remaining = TimeRemaining();
    return remaining < 0 || engine::Mathf::Approximately(static_cast<float>(remaining), 0.0f);
}

void BaseTimer::Update() {
    if (!timerIsActive || !TimerIsInitialized()) return;
    UpdateTimer();
    Refresh();
}

void BaseTimer::ReportSecondsRemaining() {
    const int seconds = SecondsRemaining();
    if (seconds == lastBroadcastSecondsRemainingValue) return;
    // Stored before the events, so a handler that calls Refresh does not report the same second
    // again.
    lastBroadcastSecondsRemainingValue = seconds;
    SecondsRemainingUpdatedAction.Invoke(seconds);
    secondsRemainingUpdatedEvent.Invoke(seconds);
}

// Completion is announced once, and again only after the timer has been seen running.
void BaseTimer::CheckCompletion() {
    if (!IsComplete()) {
        canCallTimerComplete = true;
        return;
    }
    // Cleared before the callbacks, so a restart made in one of them is not undone.
    timerIsActive = false;
    if (!canCallTimerComplete) return;
    canCallTimerComplete = false;
    OnTimerComplete();
    TimerCompleteAction.Invoke();
    timerCompleteEvent.Invoke();
}

}  // namespace Vorn::General
