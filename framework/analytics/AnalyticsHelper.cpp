#include "framework/analytics/AnalyticsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/RecentRecord.h"
#include "engine/core/Runtime.h"

namespace {

struct DesignEventsState {
    engine::RecentRecord<std::string> sent;
};

engine::RecentRecord<std::string>& SentEvents() { return engine::Runtime::Current().State<DesignEventsState>().sent; }

}  // namespace

void AnalyticsHelper::NewEvent(std::string_view eventData) {
    SentEvents().Add(std::string(eventData));
    engine::Log::Info("[Analytics] Design " + std::string(eventData));
}

const std::vector<std::string>& AnalyticsHelper::Sent() { return SentEvents().Items(); }
