#pragma once
// Boots the program on a fresh runtime: data folder, platform, load initialisers, build list,
// then the first scene (build index 0); then runs frames.

#include <functional>

#include "app/core/PlayerOptions.h"
#include "engine/core/Runtime.h"

namespace app {

class Player {
public:
    // Frames a headless run takes when none are asked for: one second.
    static constexpr int DefaultFrames = 60;

    explicit Player(PlayerOptions options);

    // Prepares the runtime and asks for build index 0; the first frame loads it.
    void Boot();
    // One frame of `deltaSeconds`, then the after-frame hook.
    void Step(float deltaSeconds);
    // Fixed steps of the options' frame step; stops early once the application should exit.
    void RunFrames(int count);
    // Boots, runs the asked-for frames, then quits cleanly (focus loss, pause, a last frame).
    // A quit signal ends the run early the same way. Returns the process exit code.
    int Run();

    // Called after every frame, for the front ends' reports.
    void SetAfterFrame(std::function<void()> hook) { afterFrame = std::move(hook); }

    const PlayerOptions& Options() const { return options; }
    engine::Runtime& GetRuntime() { return runtime; }

private:
    PlayerOptions options;
    engine::Runtime runtime;
    std::function<void()> afterFrame;
};

}  // namespace app
