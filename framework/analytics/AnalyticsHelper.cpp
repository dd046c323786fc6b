#include "framework/analytics/AnalyticsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

struct DesignEventsState {
    std::vector<std::string> sent;
};

std::vector<std::string>& SentEvents() { return engine::Runtime::Current().State<DesignEventsState>().sent; }

}  // namespace

void AnalyticsHelper::NewEvent(std::string_view eventData) {
    SentEvents().emplace_back(eventData);
    engine::Log::Info("[Analytics] Design " + std::string(eventData));
}

const std::vector<std::string>& AnalyticsHelper::Sent() { return SentEvents(); }
