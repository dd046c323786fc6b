#pragma once
// The application's state towards the operating system: focus, pause and quitting, and the
// display settings the window player reads.
//
// Going to the background delivers OnApplicationFocus(false) then OnApplicationPause(true) to
// every enabled, active behaviour, then hands what they saved to the save writer at once and
// waits (bounded) until it is on disk; coming back delivers OnApplicationPause(false) then
// OnApplicationFocus(true). Quit() does the same at the end of the current frame (at once
// between frames), then delivers OnApplicationQuit and reports ShouldExit(): no frame runs
// after the quit's save.
//
// The device-facing requests (background, links) are recorded for the front ends to act on; on
// this machine no browser is ever started.

#include <string>
#include <vector>

#include "engine/device/SystemLanguage.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    static bool IsFocused();
    static bool IsPaused();
    static void GoToBackground();
    static void ComeBack();
    // A system window over the app (a native alert) holds the focus while it shows, without
    // pausing the app: OnApplicationFocus(false) when it appears, (true) when it is gone. Asked
    // during a frame, the change arrives at the frame's end; between frames, at once. Coming
    // back from the background leaves the focus with such a window.
    static void SetSystemWindowShown(bool shown);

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

    // ---- Requests the front ends read (engine/device/ApplicationInfo.cpp)
    static void MoveToBackground();
    static int MoveToBackgroundCount();
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();

    // ---- Facts, settable by tests and the front ends
    static const std::string& Version();  // "1.0.0" unless set
    static void SetVersion(std::string version);
    static const std::string& Identifier();  // the package id, "com.forge.shops" unless set
    static void SetIdentifier(std::string identifier);
    // From LC_ALL, LC_MESSAGES or LANG at first use, unless set.
    static engine::SystemLanguage SystemLanguage();
    static void SetSystemLanguage(engine::SystemLanguage language);
    static NetworkReachability InternetReachability();  // reachable via local network unless set
    static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
