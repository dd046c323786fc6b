#pragma once
// An analytics service adapter, found by the hub through the type registry at the first valid
// scene. It calls onComplete exactly once, when it is ready to take events; it must not change
// the event or the properties it is handed, which every platform shares.

#include <functional>
#include <vector>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/UserProperty.h"

namespace Vorn::Analytics {

class IAnalyticsPlatform {
public:
    virtual ~IAnalyticsPlatform() = default;

    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SendEvent(const AnalyticsEvent& analyticsEvent) = 0;
    virtual void SetUserProperties(const std::vector<UserProperty>& properties) = 0;
};

}  // namespace Vorn::Analytics
