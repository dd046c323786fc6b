/*
 * Stores a caller's name and parameter list as an event; the copying constructor wraps its list in
 * a new shared one and delegates to the other.
 */
#include "framework/analytics/AnalyticsEventCustom.h"

#include <utility>

namespace Vorn::Analytics {

AnalyticsEventCustom::AnalyticsEventCustom(std::string name, std::shared_ptr<Parameters> parameters)
    : customEventName(std::move(name)), customEventParameters(std::move(parameters)) {}

AnalyticsEventCustom::AnalyticsEventCustom(std::string name, Parameters parameters)
    : AnalyticsEventCustom(std::move(name), std::make_shared<Parameters>(std::move(parameters))) {}

AnalyticsEvent::Parameters AnalyticsEventCustom::GetFormattedParameters() const {
    // Returned by value, so the held list stays as it is.
    return customEventParameters ? *customEventParameters : Parameters{};
}

}  // namespace Vorn::Analytics
