/*
 * Holds the clocks of the current Runtime and moves them on in BeginFrame, the one place that
 * advances the deltas, totals and frame count. A new time scale therefore affects DeltaTime from
 * the next BeginFrame on.
 */
#include "engine/loop/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double gameTime = 0;
    double unscaledTime = 0;
    int frameCount = 0;
};

TimeState& State() { return Runtime::Current().State<TimeState>(); }

}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::TimeScale() { return State().timeScale; }

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("Time scale " + std::to_string(scale) + " is not valid; using 0");
        scale = 0;
    }
    State().timeScale = scale;
}

double Time::GameTime() { return State().gameTime; }
double Time::UnscaledTime() { return State().unscaledTime; }
int Time::FrameCount() { return State().frameCount; }

void Time::BeginFrame(float unscaledDelta) {
    TimeState& s = State();
    s.unscaledDeltaTime = unscaledDelta;
    // The cap comes before the scale, so the result may exceed MaximumDeltaTime: a delta of 0.5 at
    // scale 2 gives about 0.667, while unscaled time moves by 0.5.
    s.deltaTime = std::min(unscaledDelta, MaximumDeltaTime) * s.timeScale;
    s.gameTime += s.deltaTime;
    s.unscaledTime += unscaledDelta;
    ++s.frameCount;
}

}  // namespace engine
