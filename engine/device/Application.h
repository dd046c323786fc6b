#pragma once
// The application as the game sees it: quit and background requests, opened links, version,
// package id, language and network reachability. On this machine the requests are recorded
// for the frame loop and the window front end to act on; no browser is ever started.

#include <string>
#include <vector>

#include "engine/device/SystemLanguage.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // ---- Requests the frame loop and front ends read
    static void Quit();
    static bool QuitRequested();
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
