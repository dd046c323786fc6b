#pragma once
// An event whose name and parameters the caller gives. The list form keeps the caller's very
// list (absent when null); the copying form holds a list of its own.
//
//   AnalyticsManager::SendAnalyticEvent("notification_return", {AnalyticsEvent::MakeParameter("id", 3)});

#include <memory>
#include <string>

#include "framework/analytics/AnalyticsEvent.h"

namespace Vorn::Analytics {

class AnalyticsEventCustom : public AnalyticsEvent {
    VORN_CLASS(AnalyticsEventCustom, AnalyticsEvent)

public:
    AnalyticsEventCustom(std::string name, std::shared_ptr<Parameters> parameters);
    AnalyticsEventCustom(std::string name, Parameters parameters);

    std::string EventName() const override { return customEventName; }
    // The given list, or a new empty one when absent.
    Parameters GetFormattedParameters() const override;

    // Null when absent.
    const std::shared_ptr<Parameters>& CustomEventParameters() const { return customEventParameters; }

private:
    std::string customEventName;
    std::shared_ptr<Parameters> customEventParameters;
};

}  // namespace Vorn::Analytics
