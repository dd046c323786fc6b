#pragma once
// Boots the program on a fresh runtime: data folder, platform, load initialisers, build list,
// then the first scene (build index 0); then runs frames.

#include "app/core/PlayerOptions.h"
#include "engine/core/Runtime.h"

namespace app {

class Player {
public:
    explicit Player(PlayerOptions options);

    // Prepares the runtime and asks for build index 0; the first frame loads it.
    void Boot();
    void RunFrames(int count);
    // Boots, runs the asked-for frames, then quits cleanly (focus loss, pause, a last frame).
    // Returns the process exit code.
    int Run();

    engine::Runtime& GetRuntime() { return runtime; }

private:
    PlayerOptions options;
    engine::Runtime runtime;
};

}  // namespace app
