#pragma once
// The game's design events: a colon-separated path handed unchanged to the analytics service.
// Nothing goes out before the player accepted the terms: events made earlier are held and go,
// in order, right after acceptance. Until the service's adapter is wired, the events sent are
// kept in order and logged.
//
//   AnalyticsHelper::NewEvent("Achievement:merges_0");

#include <string>
#include <string_view>
#include <vector>

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    static void NewEvent(std::string_view eventData);
    // The latest design events sent, for tests.
    static const std::vector<std::string>& Sent();
};
