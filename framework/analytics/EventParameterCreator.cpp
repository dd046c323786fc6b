#include "framework/analytics/EventParameterCreator.h"

#include "framework/analytics/AnalyticsValues.h"
#include "framework/debugging/AnalyticsLogs.h"
#include "framework/debugging/DebugLogger.h"

namespace Vorn::Analytics {

AnalyticsEvent::Parameter EventParameterCreator::GetFormattedValue() const {
    Serialization::JsonResult<std::string> json = AnalyticsValues::Json(GetValue());
    if (!json) {
        Debugging::DebugLogger::LogError<Debugging::AnalyticsLogs>(
            "Could not write the value of parameter " + ParameterKey() + ": " + json.Error(), &GetType());
        return AnalyticsEvent::MakeParameter(ParameterKey(), std::string());
    }
    return AnalyticsEvent::MakeParameter(ParameterKey(), json.Value());
}

}  // namespace Vorn::Analytics
