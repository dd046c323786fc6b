#include "framework/analytics/ResourceEvents.h"

#include "engine/core/Log.h"
#include "engine/core/RecentRecord.h"
#include "engine/core/Runtime.h"

namespace Vorn::Analytics {

namespace {

struct ResourceEventsState {
    engine::RecentRecord<ResourceEvent> sent;
};

engine::RecentRecord<ResourceEvent>& SentEvents() {
    return engine::Runtime::Current().State<ResourceEventsState>().sent;
}

}  // namespace

void ResourceEvents::Add(ResourceFlowType flow, std::string_view currency, float amount, std::string_view itemType,
                         std::string_view itemId) {
    SentEvents().Add({flow, std::string(currency), amount, std::string(itemType), std::string(itemId)});
    engine::Log::Info(std::string("[Analytics] Resource ") + (flow == ResourceFlowType::Source ? "source " : "sink ") +
                      std::string(currency) + " " + std::to_string(amount) + " " + std::string(itemType) + ":" +
                      std::string(itemId));
}

const std::vector<ResourceEvent>& ResourceEvents::Sent() { return SentEvents().Items(); }

}  // namespace Vorn::Analytics
