#pragma once
// The game's design events: a colon-separated path handed unchanged to the analytics service.
// Until the service's adapter is wired, the events of this run are kept in order and logged.
//
//   AnalyticsHelper::NewEvent("Achievement:merges_0");

#include <string>
#include <string_view>
#include <vector>

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    static void NewEvent(std::string_view eventData);
    // The latest design events, for tests.
    static const std::vector<std::string>& Sent();
};
