#pragma once
// The frame driver. The caller chooses each frame's delta: tests and the headless player step
// fixed deltas, the window player measures real time.
//
// One frame, Step(dt):
//   1. time        Time advances by dt (scaled delta capped, see Time.h)
//   2. scenes      the loads and unloads asked for since the last frame, in request order
//                  (OnDisable/OnDestroy of old objects, unloaded notifications, Awake/OnEnable
//                  of the new scene's objects, loaded notification; see SceneManager.h)
//      http        finished transfers are completed (Http::Poll)
//      saves       outcomes of finished durable writes are reported (SaveWriter::Pump)
//      input       input fed since the last frame is taken and pointer events dispatched
//                  (EventSystem::Process)
//   3. start       Start of every behaviour that is enabled and has not started yet
//   4. update      Update of every started behaviour, then the UpdateHook() event
//   5. routines    routines whose wait is over are resumed
//   6. late update LateUpdate of every started behaviour
//   7. destroys    the destroys asked for during the frame (OnDisable, OnDestroy, free)
//      hand-off    what the frame saved goes to the save writer, as one batch
//   8. quitting    after a quit request: focus lost and pause (if not yet), their saves on
//                  disk, OnApplicationQuit and ShouldExit(); no frame follows
// Behaviours are visited scene by scene (the persistent scene last), depth first; a behaviour
// added during a phase waits for the next frame's phase. A behaviour whose destroy was asked
// for gets no further callbacks but OnDisable and OnDestroy. Focus and pause changes arrive
// between frames (Application.h). Every callback runs behind a guard that logs an exception
// and goes on with the next behaviour.

#include "engine/core/Event.h"

namespace engine {

class FrameLoop {
public:
    // Runs one frame. A negative or non-finite delta is logged and taken as 0. Does nothing
    // once the application should exit.
    static void Step(float deltaSeconds);
    static bool IsInFrame();
    // Raised every frame right after the behaviours' Update.
    static Event<>& UpdateHook();
};

}  // namespace engine
