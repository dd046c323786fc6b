#pragma once
// What every countdown timer shares: activation, the completion announced once per
// activation, and the reports of the remaining time, the fraction done and the whole seconds
// left. While active and initialised, each frame counts down (UpdateTimer) and then reports
// (Refresh).

#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Vorn::General {

class BaseTimer : public engine::Behaviour {
    VORN_CLASS(BaseTimer, engine::Behaviour)

public:
    const std::string& Description() const { return description; }
    void SetDescription(std::string text) { description = std::move(text); }

    // Seconds left; 0 or below once complete.
    virtual double TimeRemaining() const = 0;
    virtual float GetTimerDuration() const = 0;

    // Starting a timer also reports it at once, so a timer that is already complete completes
    // inside this call.
    void ActivateTimer(bool activate);
    // Reports the time, the fraction and (when it changed) the whole seconds, then announces
    // completion unless it was already announced since the timer was last seen running.
    void Refresh();

    bool TimerIsActive() const { return timerIsActive; }
    bool IsPaused() const { return isPaused; }
    void SetPaused(bool paused) { isPaused = paused; }

    // 0 at the start of a round, 1 once complete.
    float CompleteFraction() const;
    // The remaining time rounded up.
    int SecondsRemaining() const;
    // A timer whose duration is about 0 never counts.
    bool TimerIsInitialized() const;
    bool IsComplete() const;

    // For code.
    engine::Event<> TimerCompleteAction;
    engine::Event<int> SecondsRemainingUpdatedAction;
    // Wired in the scene.
    engine::Event<> timerCompleteEvent;
    engine::Event<int> secondsRemainingUpdatedEvent;
    engine::Event<float> fractionCompleteUpdatedEvent;
    engine::Event<double> timeUpdatedEvent;

protected:
    virtual void OnActivateTimer(bool /*activate*/) {}
    void Update() override;
    virtual void UpdateTimer() = 0;
    virtual void OnTimerComplete() = 0;

    void SetTimerIsActive(bool active) { timerIsActive = active; }

private:
    void ReportSecondsRemaining();
    void CheckCompletion();

    std::string description;
    int lastBroadcastSecondsRemainingValue = 0;
    bool timerIsActive = false;
    bool canCallTimerComplete = true;
    bool isPaused = false;
};

}  // namespace Vorn::General
