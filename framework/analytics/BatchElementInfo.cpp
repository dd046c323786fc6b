/*
 * Builds batching rules, either in code for a given event class or from the settings JSON, where
 * sendCriteria is a name looked up in BatchSendCriteriaNames.
 */
#include "framework/analytics/BatchElementInfo.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Vorn::Analytics {

namespace {

BatchSendCriteria CriteriaNamed(const std::string& name, const std::string& ruleName) {
    const auto found = std::find(BatchSendCriteriaNames.begin(), BatchSendCriteriaNames.end(), name);
    if (found != BatchSendCriteriaNames.end())
        return static_cast<BatchSendCriteria>(found - BatchSendCriteriaNames.begin());
    engine::Log::Error("AnalyticsSettings: the batch rule \"" + ruleName + "\" has the unknown sendCriteria \"" + name +
                       "\"; its events are sent at once");
    return BatchSendCriteria::DontBatch;
}

}  // namespace

BatchElementInfo::BatchElementInfo(const engine::TypeInfo& eventType, BatchSendCriteria sendCriteria)
    : hasManuallySetType(true), manuallySetType(&eventType), sendCriteria(sendCriteria) {}

std::string BatchElementInfo::TypeName() const {
    // Needs both the flag and a class; a set flag with a null pointer falls back to the drop-down.
    if (hasManuallySetType && manuallySetType) return manuallySetType->Name();
    return eventTypeDropdown.Value();
}

// Leaves the manual type fields alone, so a freshly made rule read here is named by its drop-down.
void from_json(const nlohmann::json& json, BatchElementInfo& info) {
    info.displayName = json.value("displayName", std::string());
    info.eventTypeDropdown = DropdownAnalyticsEventType(json.value("eventTypeDropdown", std::string()));
    // A missing field takes DontBatch's own name, which the lookup finds without logging an error.
    const std::string criteria =
        json.value("sendCriteria", std::string(BatchSendCriteriaNames[static_cast<int>(BatchSendCriteria::DontBatch)]));
    info.sendCriteria = CriteriaNamed(criteria, info.displayName);
    info.batchLifespan = json.value("batchLifespan", BatchElementInfo::DefaultBatchLifespan);
}

}  // namespace Vorn::Analytics
