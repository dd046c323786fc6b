/*
 * Stores an end moment and works out the remaining time from the UTC clock on each query, so no
 * count is kept per frame. The static starters create an inactive timer and then activate it. Both
 * ActivateTimer overloads set endTime first and meet in InitializeTimer, which measures the
 * duration, marks the timer active and refreshes it.
 */
#include "framework/general/RealTimeCountdownTimer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "framework/general/InstantiateHelper.h"

namespace Vorn::General {

namespace {

double SecondsUntil(engine::DateTime end) { return (end - engine::Clock::UtcNow()).TotalSeconds(); }

// A span reaching past the calendar counts to the calendar's end.
engine::DateTime EndAfter(engine::TimeSpan timeUntilComplete) {
    try {
        return engine::Clock::UtcNow() + timeUntilComplete;
    } catch (const std::out_of_range&) {
        engine::Log::Error("RealTimeCountdownTimer: " + timeUntilComplete.ToString() +
                           " from now is outside the calendar; counting to the calendar's end");
        // The sign tells which end of the calendar was overrun: a negative span becomes an end
        // already passed, a positive one the latest moment there is.
        return timeUntilComplete < engine::TimeSpan::Zero() ? engine::DateTime::MinValue()
                                                            : engine::DateTime::MaxValue();
    }
}

}  // namespace

RealTimeCountdownTimer* RealTimeCountdownTimer::CreateTimerInScene(bool persistent, const std::string& name) {
    return InstantiateHelper::InstantiateBehaviour<RealTimeCountdownTimer>(persistent, name);
}

RealTimeCountdownTimer* RealTimeCountdownTimer::StartTimer(engine::DateTime endTimeUtc, bool persistent,
                                                           const std::string& name) {
    RealTimeCountdownTimer* timer = CreateTimerInScene(persistent, name);
    timer->ActivateTimer(endTimeUtc);
    return timer;
}

RealTimeCountdownTimer* RealTimeCountdownTimer::StartTime(engine::TimeSpan timeUntilComplete, bool persistent,
                                                          const std::string& name) {
    RealTimeCountdownTimer* timer = CreateTimerInScene(persistent, name);
    timer->ActivateTimer(timeUntilComplete);
    return timer;
}

void RealTimeCountdownTimer::ActivateTimer(engine::DateTime endTimeUtc) {
    endTime = endTimeUtc;
    InitializeTimer();
}

void RealTimeCountdownTimer::ActivateTimer(engine::TimeSpan timeUntilComplete) {
    endTime = EndAfter(timeUntilComplete);
    InitializeTimer();
}

void RealTimeCountdownTimer::DeactivateTimer() {
    // Cleared first, so TimeRemaining already reads 0 while the two calls below run.
    timerIsInitialized = false;
    SetTimerIsActive(false);
    OnActivateTimer(false);
}

double RealTimeCountdownTimer::TimeRemaining() const { return timerIsInitialized ? SecondsUntil(endTime) : 0; }

void RealTimeCountdownTimer::InitializeTimer() {
    // Measured once per activation and not clamped: an end 5 seconds in the past gives about -5.
    timerDuration = static_cast<float>(SecondsUntil(endTime));
    // Must be set before Refresh, since TimeRemaining reads 0 until then and a timer with time
    // left would look finished.
    timerIsInitialized = true;
    SetTimerIsActive(true);
    OnActivateTimer(true);
    Refresh();
}

}  // namespace Vorn::General
