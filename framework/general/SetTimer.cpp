/*
 * Counts timeRemaining down by the frame time while the timer is active and not paused, and can
 * begin another round on completion. StartTimer sets the duration, repetition and completion
 * action before it activates, because activation itself may complete the timer. OnActivateTimer
 * decides whether the count is refilled, emptied or left alone.
 */
#include "framework/general/SetTimer.h"

#include <charconv>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "framework/general/InstantiateHelper.h"
#include "framework/helper/TimeHelper.h"

namespace Vorn::General {

namespace {

// "Timer 2.5s": the duration in its shortest exact digits.
std::string DefaultTimerName(float duration) {
    // The shortest form of a float fits easily in 32 characters; to_chars writes no terminator, so
    // the length comes from written.ptr.
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, duration);
    return "Timer " + std::string(digits, written.ptr) + "s";
}

}  // namespace

SetTimer* SetTimer::CreateTimerInScene(const std::string& name, bool persistent, bool useUnscaledTime) {
    auto* timer = InstantiateHelper::InstantiateBehaviour<SetTimer>(persistent, name);
    timer->SetToUseUnscaledTime(useUnscaledTime);
    return timer;
}

SetTimer* SetTimer::StartTimer(float duration, std::function<void()> onComplete, bool repeating,
                               const std::string& objectName, bool persistent, bool useUnscaledTime) {
    SetTimer* timer =
        CreateTimerInScene(objectName.empty() ? DefaultTimerName(duration) : objectName, persistent, useUnscaledTime);
    timer->SetTimerDuration(duration);
    timer->SetRepeatTimerOnComplete(repeating);
    // The repeat flag is read after the caller's action, so an action that turns repetition off
    // also gets the object destroyed.
    timer->TimerCompleteAction.Add([timer, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (!timer->RepeatTimerOnComplete()) engine::Destroy(timer->GetGameObject());
    });
    timer->ActivateTimer(true);
    return timer;
}

void SetTimer::IncrementRemainingTime(float seconds) {
    if (TimerIsActive()) timeRemaining += seconds;
}

// A timer activated before its object woke keeps that activation.
void SetTimer::Awake() {
    if (!hasActivateBeenCalled) OnActivateTimer(false);
}

void SetTimer::OnEnable() {
    if (!resetAndActivateOnEnable) return;
    SetTimerIsActive(true);
    // Refilled whatever was left: a 10 second timer disabled at 4 starts again from 10.
    timeRemaining = timerDuration;
    OnActivateTimer(true);
    Refresh();
}

void SetTimer::Start() {
    if (activateTimerOnStart) ActivateTimer(true);
}

void SetTimer::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) isAppResumingFromBackground = true;
}

void SetTimer::OnActivateTimer(bool activate) {
    hasActivateBeenCalled = true;
    if (!activate)
        timeRemaining = 0;
    else if (engine::Mathf::Approximately(CompleteFraction(), 1.0f))
        timeRemaining = timerDuration;
}

void SetTimer::UpdateTimer() {
    if (!TimerIsActive() || IsPaused()) return;
    timeRemaining -= FrameTime() * deltaTimeMultiplier;
}

// The frame that brings the app back spans the time away.
float SetTimer::FrameTime() {
    if (!isAppResumingFromBackground)
        return Helper::TimeHelper::GetDeltaTimeButIgnoreIncreasedTimeFromSceneLoad(useUnscaledTime);
    // UpdateTimer returns before reaching this while inactive or paused, so the flag lasts until
    // the first frame that would be counted.
    isAppResumingFromBackground = false;
    return 0;
}

// The next round starts shorter by this round's overshoot.
void SetTimer::OnTimerComplete() {
    if (!repeatTimerOnComplete) return;
    // Read before ActivateTimer refills the count. With a 5 second duration and -0.2 left, the
    // next round starts at 4.8.
    const float overshoot = timeRemaining;
    ActivateTimer(true);
    timeRemaining += overshoot;
}

}  // namespace Vorn::General
