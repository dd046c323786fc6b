/*
 * Turns the two times of the options into frame numbers once, then only counts frames and
 * compares, so the moments fall on the same frames in every run with the same step.
 */
#include "app/core/BackgroundSchedule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/loop/Application.h"

namespace app {

BackgroundSchedule::BackgroundSchedule(const PlayerOptions& options) : frameStep(options.frameStep) {
    // Frames are counted after they ran: the first moment is the end of frame 1.
    if (std::optional<int> away = FrameAt(options.backgroundAtSeconds)) awayFrame = std::max(*away, 1);
    // Counted from the frame of leaving, and at least one frame after it; without a leaving frame
    // there is no return.
    if (std::optional<int> back = FrameAt(options.resumeAfterSeconds); awayFrame && back)
        backFrame = *awayFrame + std::max(*back, 1);
}

std::optional<int> BackgroundSchedule::FrameAt(std::optional<double> seconds) const {
    if (!seconds) return std::nullopt;
    // Rounds up to the frame that reaches the time. The small subtraction absorbs floating-point
    // noise: a quotient of 2.0000005 gives frame 2, not 3.
    return static_cast<int>(std::ceil(*seconds / frameStep - 1e-6));
}

void BackgroundSchedule::AfterFrame() {
    ++frame;
    if (frame == awayFrame && !engine::Application::IsPaused()) {
        engine::Log::Info("Player: sent to the background");
        engine::Application::GoToBackground();
    } else if (frame == backFrame && engine::Application::IsPaused()) {
        engine::Log::Info("Player: back from the background");
        engine::Application::ComeBack();
    }
}

}  // namespace app
