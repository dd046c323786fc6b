#pragma once
// The application's state towards the operating system: focus, pause and quitting, and the
// display settings the window player reads.
//
// Going to the background delivers OnApplicationFocus(false) then OnApplicationPause(true) to
// every enabled, active behaviour; coming back delivers OnApplicationPause(false) then
// OnApplicationFocus(true). Quit() delivers focus loss and pause (unless already in the
// background) at the end of the current frame (at once between frames), lets one more frame
// run, then delivers OnApplicationQuit and reports ShouldExit().

namespace engine {

class Application {
public:
    static bool IsFocused();
    static bool IsPaused();
    static void GoToBackground();
    static void ComeBack();

    static void Quit();
    static bool IsQuitting();
    static bool ShouldExit();

    // Frames per second the window player aims for; -1 is the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static constexpr int NeverSleep = -1;
    static constexpr int SystemSleepSetting = -2;
    // Seconds of no input before the screen dims, or one of the two values above.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    // Called by the frame loop after each frame.
    static void EndFrame();
};

}  // namespace engine
