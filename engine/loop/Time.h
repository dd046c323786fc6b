#pragma once
// Frame time. The frame loop advances it once a frame by the delta it is given; scaled time
// caps one frame's delta so that a long stall (a scene load, a debugger) does not make every
// timer jump, while unscaled time follows the real delta.

namespace engine {

class Time {
public:
    // Cap on one frame's scaled delta, before scaling.
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    // Scaled and capped seconds of this frame.
    static float DeltaTime();
    // Real seconds of this frame, not capped and not scaled.
    static float UnscaledDeltaTime();
    static float TimeScale();
    // A negative or non-finite scale is logged and taken as 0.
    static void SetTimeScale(float scale);

    // Scaled seconds since start.
    static double GameTime();
    // Real seconds since start: the sum of the frame deltas.
    static double UnscaledTime();
    static double RealtimeSinceStartup() { return UnscaledTime(); }
    // Frames begun since start; 0 before the first.
    static int FrameCount();

    // Called by the frame loop at the start of each frame.
    static void BeginFrame(float unscaledDelta);
};

}  // namespace engine
