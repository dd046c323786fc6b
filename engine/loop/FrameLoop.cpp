#include "engine/loop/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The position in `all` of the next behaviour to ask, at or after `next`: while `all` is the
// kept list, the next phase candidate (found again after the candidates change), else `next`.
class PhaseCursor {
public:
    PhaseCursor(detail::SceneRegistry& registry, detail::FramePhase phase,
                const detail::SceneRegistry::BehaviourList& all)
        : registry(registry), phase(phase), all(all), seen(registry.CandidatesVersion()) {}

    std::size_t From(std::size_t next) {
        if (!registry.IsCurrent(all)) return next;
        const auto& candidates = registry.PhaseCandidates(phase);
        if (seen != registry.CandidatesVersion()) {
            seen = registry.CandidatesVersion();
            index = static_cast<std::size_t>(std::lower_bound(candidates.begin(), candidates.end(), next) -
                                             candidates.begin());
        }
        return index < candidates.size() ? candidates[index++] : all->size();
    }

private:
    detail::SceneRegistry& registry;
    detail::FramePhase phase;
    const detail::SceneRegistry::BehaviourList& all;
    std::uint64_t seen;
    std::size_t index = 0;
};

bool Always(const Behaviour&) { return true; }

// Asks every behaviour in order at its turn; those that are no candidate of the phase are skipped.
template <class Test, class Call>
void Phase(detail::FramePhase phase, Test&& wants, Call&& call) {
    auto& registry = detail::SceneRegistry::Get();
    const auto all = registry.AllBehaviours();
    registry.ThinCandidates(phase);
    PhaseCursor cursor(registry, phase, all);
    for (std::size_t at = cursor.From(0); at < all->size(); at = cursor.From(at + 1)) {
        Behaviour& behaviour = *(*all)[at];
        if (wants(behaviour)) call(behaviour);
    }
}

void RunFrame(float deltaSeconds) {
    using detail::FramePhase;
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
    Phase(FramePhase::Start, Lifecycle::WantsStart, Lifecycle::Start);
    Phase(FramePhase::Update, Lifecycle::IsRunning, Lifecycle::Update);
    detail::Guard([&] { state.updateHook.Invoke(); }, [] { return "an update hook handler"; });
    Phase(FramePhase::Routines, Always, Lifecycle::TickRoutines);
    Phase(FramePhase::LateUpdate, Lifecycle::IsRunning, Lifecycle::LateUpdate);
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
