/*
 * Computes when each frame is due, sleeps until then and reports the real time between frame
 * starts.
 */
#include "app/core/FramePacer.h"

#include <thread>

namespace app {

int FramePacer::FramesPerSecond(int targetFrameRate) { return targetFrameRate > 0 ? targetFrameRate : 60; }

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point previousDue, Clock::time_point now,
                                                  Clock::duration period) {
    const Clock::time_point next = previousDue + period;
    // With a 16 ms period and a frame due at 116, now 130 keeps 116, while now 140 is past 132 and
    // restarts from 140.
    return next + period < now ? now : next;
}

float FramePacer::WaitForNextFrame(int targetFrameRate) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / FramesPerSecond(targetFrameRate)));
    if (!started) {
        started = true;
        due = lastStart = Clock::now();
        return 0.0f;
    }
    due = NextDue(due, Clock::now(), period);
    std::this_thread::sleep_until(due);
    // Read after the sleep, so the step includes any oversleeping.
    const Clock::time_point start = Clock::now();
    const float elapsed = std::chrono::duration<float>(start - lastStart).count();
    lastStart = start;
    return elapsed;
}

}  // namespace app
