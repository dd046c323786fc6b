#pragma once
// Boots the program on a fresh runtime: data folder, platform, load initialisers, build list,
// then the first scene (build index 0); then runs frames.

#include <functional>
#include <optional>

#include "app/core/BackendConnection.h"
#include "app/core/DataFolderLock.h"
#include "app/core/DialogAnswerer.h"
#include "app/core/PlayerOptions.h"
#include "engine/core/Runtime.h"

namespace app {

class Player {
public:
    // Frames a headless run takes when none are asked for: one second.
    static constexpr int DefaultFrames = 60;

    explicit Player(PlayerOptions options);

    // Takes the data folder's lock, removes what interrupted writes left there, prepares the
    // runtime, connects the game backend and asks for build index 0; the first frame loads it.
    // False (with BootError()) when another player holds the data folder or the given backend
    // address is refused.
    bool Boot();
    const std::string& BootError() const { return bootError; }
    // One frame of `deltaSeconds`, the alerts' answer when one was asked for, then the
    // after-frame hook.
    void Step(float deltaSeconds);
    // Fixed steps of the options' frame step, each waiting for the saves it handed over and for
    // the platform's UI thread (play faster than real time must not outrun the disk, and an alert
    // appears at the same frame in every run); stops early once the application should exit.
    void RunFrames(int count);
    // Frames paced to the engine's target frame rate, each as long as it really took, until the
    // application should exit or a quit signal comes.
    void RunUntilStopped();
    // Boots, runs the asked-for frames (or until stopped), then quits cleanly (focus loss and pause, their saves on
    // disk). A quit signal ends the run early the same way. Returns the process exit code.
    int Run();

    // Called after every frame, for the front ends' reports.
    void SetAfterFrame(std::function<void()> hook) { afterFrame = std::move(hook); }

    const PlayerOptions& Options() const { return options; }
    engine::Runtime& GetRuntime() { return runtime; }

private:
    void UseAdvertStandIn() const;

    PlayerOptions options;
    DataFolderLock folderLock;  // before the runtime, so it is released after the last write
    engine::Runtime runtime;
    BackendConnection backend;  // after the runtime: the embedded server stops before it goes
    std::string bootError;
    std::optional<DialogAnswerer> dialogAnswerer;
    std::function<void()> afterFrame;
};

}  // namespace app
