/*
 * Joins an event's own parameters with those added later, keeping duplicate keys, and counts
 * merged events.
 */
#include "framework/analytics/AnalyticsEvent.h"

namespace Vorn::Analytics {

void AnalyticsEvent::OnAddToBatch(const AnalyticsEvent&) {}

AnalyticsEvent::Parameters AnalyticsEvent::FormattedParameters() const {
    Parameters parameters = GetFormattedParameters();
    parameters.insert(parameters.end(), additionalParameters.begin(), additionalParameters.end());
    return parameters;
}

void AnalyticsEvent::AddAdditionalParameters(const Parameters& parameters) {
    additionalParameters.insert(additionalParameters.end(), parameters.begin(), parameters.end());
}

void AnalyticsEvent::AddToBatch(const AnalyticsEvent& other) {
    // The count starts at 1 for the event itself and rises before the hook, so an override sees
    // the new total.
    ++batchedQuantity;
    OnAddToBatch(other);
}

}  // namespace Vorn::Analytics
