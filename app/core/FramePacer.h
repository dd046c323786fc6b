#pragma once
// Keeps a window's frames to the engine's target frame rate. Each frame is due one period
// after the previous one was due, so a slightly late frame does not shift the ones after it;
// a frame more than a whole period late starts the count again from now instead of rushing
// to catch up.

#include <chrono>

namespace app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Frames a second for a target rate; the engine's "platform default" (-1) and other
    // non-positive values give 60.
    static int FramesPerSecond(int targetFrameRate);
    static Clock::time_point NextDue(Clock::time_point previousDue, Clock::time_point now, Clock::duration period);

    // Sleeps until the next frame is due; returns the real seconds since the previous frame
    // began (0 for the first).
    float WaitForNextFrame(int targetFrameRate);

private:
    bool started = false;
    Clock::time_point due;
    Clock::time_point lastStart;
};

}  // namespace app
