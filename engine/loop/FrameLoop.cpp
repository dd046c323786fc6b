#include "engine/loop/FrameLoop.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/net/Http.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/detail/Guard.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/SceneRegistry.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

namespace {

struct FrameLoopState {
    bool inFrame = false;
    Event<> updateHook;
};

FrameLoopState& State() { return Runtime::Current().State<FrameLoopState>(); }

float SanitisedDelta(float deltaSeconds) {
    if (std::isfinite(deltaSeconds) && deltaSeconds >= 0) return deltaSeconds;
    Log::Warning("Frame delta " + std::to_string(deltaSeconds) + " is not valid; using 0");
    return 0;
}

template <class Test, class Call>
void Phase(Test&& wants, Call&& call) {
    const auto all = detail::SceneRegistry::Get().AllBehaviours();
    for (Behaviour* behaviour : *all)
        if (wants(*behaviour)) call(*behaviour);
}

void RunFrame(float deltaSeconds) {
    using detail::Lifecycle;
    FrameLoopState& state = State();
    state.inFrame = true;
    Time::BeginFrame(deltaSeconds);
    SceneManager::ProcessRequests();
    // Finished transfers are seen by this frame's Update, and so are finished saves.
    Http::Poll();
    SaveWriter::Pump();
    // Input fed since the last frame: polled state, then pointer events, before Start and Update.
    EventSystem::Process();
    Phase(Lifecycle::WantsStart, Lifecycle::Start);
    Phase(Lifecycle::IsRunning, Lifecycle::Update);
    detail::Guard([&] { state.updateHook.Invoke(); }, [] { return "an update hook handler"; });
    Phase([](const Behaviour&) { return true; }, Lifecycle::TickRoutines);
    Phase(Lifecycle::IsRunning, Lifecycle::LateUpdate);
    FlushDestroyedObjects();
    state.inFrame = false;
}

}  // namespace

void FrameLoop::Step(float deltaSeconds) {
    if (Application::ShouldExit()) return;
    {
        // Saves asked for during the frame are handed to the writer once, at its end.
        SaveWriter::DeferScope oneHandOff;
        RunFrame(SanitisedDelta(deltaSeconds));
    }
    Application::EndFrame();
}

bool FrameLoop::IsInFrame() { return State().inFrame; }

Event<>& FrameLoop::UpdateHook() { return State().updateHook; }

}  // namespace engine
