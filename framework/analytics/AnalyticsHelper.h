#pragma once
// The game's design events, each a path of parts joined by ":" ("WatchAd:Return_Double").
// Until the analytics service's adapter is wired, the events of this run are kept in order
// and logged.

#include <string>
#include <string_view>
#include <vector>

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    static void NewEvent(std::string_view eventData);
    static const std::vector<std::string>& Sent();
};
