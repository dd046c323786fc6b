#include "engine/loop/Application.h"

#include "engine/core/Runtime.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/SceneRegistry.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

namespace {

struct ApplicationState {
    bool focused = true;
    bool paused = false;
    bool systemWindowShown = false;
    bool systemWindowChanged = false;
    bool quitting = false;
    bool quitDelivered = false;
    bool shouldExit = false;
    int targetFrameRate = -1;
    int sleepTimeout = Application::SystemSleepSetting;
};

ApplicationState& State() { return Runtime::Current().State<ApplicationState>(); }

template <class F>
void ForEachBehaviour(F&& call) {
    const auto all = detail::SceneRegistry::Get().AllBehaviours();
    for (Behaviour* behaviour : *all) call(*behaviour);
}

void SetFocus(bool focused) {
    if (State().focused == focused) return;
    State().focused = focused;
    ForEachBehaviour([&](Behaviour& b) { detail::Lifecycle::Focus(b, focused); });
}

void SetPaused(bool paused) {
    if (State().paused == paused) return;
    State().paused = paused;
    ForEachBehaviour([&](Behaviour& b) { detail::Lifecycle::Pause(b, paused); });
}

// What the focus loss and the pause saved is written once, after the last handler, and is on
// disk (or the wait timed out) before the app can be killed in the background.
void GoAway() {
    {
        SaveWriter::DeferScope oneHandOff;
        SetFocus(false);
        SetPaused(true);
    }
    SaveWriter::Drain();
}

// A paused app has no focus to lose or regain; ComeBack settles it.
void DeliverSystemWindowFocus() {
    ApplicationState& s = State();
    s.systemWindowChanged = false;
    if (s.paused || s.quitting) return;
    SaveWriter::DeferScope oneHandOff;
    SetFocus(!s.systemWindowShown);
}

// The quit's save is the last thing that changes state: no frame runs after it.
void FinishQuitting() {
    ApplicationState& s = State();
    s.quitDelivered = true;
    GoAway();
    ForEachBehaviour([](Behaviour& b) { detail::Lifecycle::Quit(b); });
    SaveWriter::Drain();
    s.shouldExit = true;
}

}  // namespace

bool Application::IsFocused() { return State().focused; }
bool Application::IsPaused() { return State().paused; }

void Application::GoToBackground() { GoAway(); }

void Application::ComeBack() {
    if (State().quitting) return;
    SaveWriter::DeferScope oneHandOff;
    SetPaused(false);
    SetFocus(!State().systemWindowShown);
}

void Application::SetSystemWindowShown(bool shown) {
    ApplicationState& s = State();
    s.systemWindowShown = shown;
    s.systemWindowChanged = true;
    if (!FrameLoop::IsInFrame()) DeliverSystemWindowFocus();
}

void Application::Quit() {
    ApplicationState& s = State();
    if (s.quitting) return;
    s.quitting = true;
    if (!FrameLoop::IsInFrame()) FinishQuitting();
}

bool Application::IsQuitting() { return State().quitting; }
bool Application::ShouldExit() { return State().shouldExit; }

int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Application::SleepTimeout() { return State().sleepTimeout; }
void Application::SetSleepTimeout(int seconds) { State().sleepTimeout = seconds; }

void Application::EndFrame() {
    ApplicationState& s = State();
    if (s.systemWindowChanged) DeliverSystemWindowFocus();
    if (s.quitting && !s.quitDelivered) FinishQuitting();
}

}  // namespace engine
