#pragma once
// One batching rule of the analytics settings: the event class it is for, by simple class name,
// and when its held events are sent.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflection/TypeInfo.h"
#include "framework/analytics/BatchSendCriteria.h"
#include "framework/analytics/DropdownAnalyticsEventType.h"

namespace Vorn::Analytics {

class BatchElementInfo {
public:
    static constexpr int DefaultBatchLifespan = 60;

    BatchElementInfo() = default;
    // A rule made in code for a registered event class.
    BatchElementInfo(const engine::TypeInfo& eventType, BatchSendCriteria sendCriteria);

    // The manually set class's simple name, else the drop-down's text.
    std::string TypeName() const;
    BatchSendCriteria SendCriteria() const { return sendCriteria; }
    int BatchLifespan() const { return batchLifespan; }

    std::string displayName;
    DropdownAnalyticsEventType eventTypeDropdown;
    bool hasManuallySetType = false;
    const engine::TypeInfo* manuallySetType = nullptr;
    BatchSendCriteria sendCriteria = BatchSendCriteria::DontBatch;
    int batchLifespan = DefaultBatchLifespan;
};

// Missing fields keep their defaults. An unknown sendCriteria name is logged and the rule does
// not batch.
void from_json(const nlohmann::json& json, BatchElementInfo& info);

}  // namespace Vorn::Analytics
