#include "framework/analytics/AnalyticsHelper.h"

#include <string>

#include "engine/core/Log.h"

void AnalyticsHelper::NewEvent(std::string_view eventData) {
    engine::Log::Info("Design event: " + std::string(eventData));
}
