#pragma once
// One step of a shown advert: "advert_starttoview", "advert_completed" or
// "advert_cancelledbyuser". The other steps have no event name and are never sent.

#include <string>

#include "framework/adverts/AdType.h"
#include "framework/analytics/AnalyticsAdvertInteractionType.h"
#include "framework/analytics/AnalyticsEvent.h"

namespace Vorn::Analytics {

class AnalyticsEventAdvertInteraction : public AnalyticsEvent {
    VORN_CLASS(AnalyticsEventAdvertInteraction, AnalyticsEvent)

public:
    AnalyticsEventAdvertInteraction(AnalyticsAdvertInteractionType interactionType, Adverts::AdType adType,
                                    std::string placementId, std::string sdkName, std::string network,
                                    std::string placementDescription, int duration, double revenue, std::string error);

    std::string EventName() const override;
    // "ad_instance_id", "sdk_name", "ad_platform", "placement", "ad_type", then "duration" for a
    // completed or cancelled view and "ilrd_value" for a started or completed one.
    Parameters GetFormattedParameters() const override;
    bool GetExcludedFromSending() const override { return EventName().empty(); }

    AnalyticsAdvertInteractionType InteractionType() const { return interactionType; }
    Adverts::AdType AdType() const { return adType; }
    const std::string& PlacementId() const { return placementId; }
    const std::string& SdkName() const { return sdkName; }
    const std::string& Network() const { return network; }
    const std::string& PlacementDescription() const { return placementDescription; }
    int Duration() const { return duration; }
    double Revenue() const { return revenue; }
    const std::string& Error() const { return error; }

private:
    AnalyticsAdvertInteractionType interactionType;
    Adverts::AdType adType;
    std::string placementId;
    std::string sdkName;
    std::string network;
    std::string placementDescription;
    int duration;
    double revenue;
    std::string error;
};

}  // namespace Vorn::Analytics
