#pragma once
// The game's design events: a colon-separated path ("GemStore:Purchase:gold2hrs") handed
// unchanged to the analytics service. Smallest form: until the service is wired, each event
// is logged.

#include <string_view>

class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    static void NewEvent(std::string_view eventData);
};
