#pragma once
// The headless player's stand-in for the player pressing home and coming back: after the
// frame that reaches --background-at simulated seconds the app goes to the background (focus
// lost, then pause, their saves on disk), and --resume-after seconds later it comes back.
// Frames keep running while away, as a phone's network callbacks still arrive.

#include <optional>

#include "app/core/PlayerOptions.h"

namespace app {

class BackgroundSchedule {
public:
    explicit BackgroundSchedule(const PlayerOptions& options);

    // Counts one frame and acts when its moment has come.
    void AfterFrame();

private:
    std::optional<int> FrameAt(std::optional<double> seconds) const;

    float frameStep;
    std::optional<int> awayFrame;
    std::optional<int> backFrame;
    int frame = 0;
};

}  // namespace app
