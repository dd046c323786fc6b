#pragma once
// When a held analytics event is handed back to the hub; the settings asset names the values.

#include <array>
#include <string_view>

namespace Vorn::Analytics {

enum class BatchSendCriteria {
    DontBatch = 0,
    SendEndOfSession = 1,   // at the next focus loss
    SendEveryXSeconds = 2,  // after the rule's lifespan, or at the next focus loss when sooner
};

inline constexpr std::array<std::string_view, 3> BatchSendCriteriaNames = {"DontBatch", "SendEndOfSession",
                                                                           "SendEveryXSeconds"};

}  // namespace Vorn::Analytics
