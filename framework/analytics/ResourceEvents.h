#pragma once
// Resource events of the analytics service (currency in and out of the player's hands). Until
// the service's adapter is wired, the events of this run are kept in order and logged.
//
//   ResourceEvents::Add(ResourceFlowType::Source, "Gems", 5, "Merge", "mergeGem");

#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Analytics {

enum class ResourceFlowType { Source = 1, Sink = 2 };

struct ResourceEvent {
    ResourceFlowType flow = ResourceFlowType::Source;
    std::string currency;
    float amount = 0;
    std::string itemType;
    std::string itemId;
};

class ResourceEvents {
public:
    ResourceEvents() = delete;

    static void Add(ResourceFlowType flow, std::string_view currency, float amount, std::string_view itemType,
                    std::string_view itemId);
    // The latest resource events, for tests.
    static const std::vector<ResourceEvent>& Sent();
};

}  // namespace Vorn::Analytics
