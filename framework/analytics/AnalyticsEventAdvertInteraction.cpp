/*
 * Describes one step of an advert's life as an analytics event. The interaction type given at
 * construction decides both the event's name and which optional parameters follow the common ones.
 */
#include "framework/analytics/AnalyticsEventAdvertInteraction.h"

#include <utility>

namespace Vorn::Analytics {

// The strings are taken by value and moved into the members, so temporaries are not copied again.
AnalyticsEventAdvertInteraction::AnalyticsEventAdvertInteraction(AnalyticsAdvertInteractionType interactionType,
                                                                 Adverts::AdType adType, std::string placementId,
                                                                 std::string sdkName, std::string network,
                                                                 std::string placementDescription, int duration,
                                                                 double revenue, std::string error)
    : interactionType(interactionType),
      adType(adType),
      placementId(std::move(placementId)),
      sdkName(std::move(sdkName)),
      network(std::move(network)),
      placementDescription(std::move(placementDescription)),
      duration(duration),
      revenue(revenue),
      error(std::move(error)) {}

std::string AnalyticsEventAdvertInteraction::EventName() const {
    switch (interactionType) {
        case AnalyticsAdvertInteractionType::StartedToView:
            return "advert_starttoview";
        case AnalyticsAdvertInteractionType::Completed:
            return "advert_completed";
        case AnalyticsAdvertInteractionType::CancelledByUser:
            return "advert_cancelledbyuser";
        // Request, Loaded, FailedToLoad and FailedToShow have no case of their own and share this
        // result.
        default:
            return "";
    }
}

AnalyticsEvent::Parameters AnalyticsEventAdvertInteraction::GetFormattedParameters() const {
    // These five go with every step and come first, so their positions do not depend on the
    // interaction type.
    Parameters parameters = {MakeParameter("ad_instance_id", placementId), MakeParameter("sdk_name", sdkName),
                             MakeParameter("ad_platform", network), MakeParameter("placement", placementDescription),
                             MakeParameter("ad_type", Adverts::ToString(adType))};
    // Completed belongs to both groups below, so it carries duration and then ilrd_value, seven
    // parameters in all. CancelledByUser adds only duration and StartedToView only ilrd_value, six
    // each.
    const bool ended = interactionType == AnalyticsAdvertInteractionType::Completed ||
                       interactionType == AnalyticsAdvertInteractionType::CancelledByUser;
    if (ended) parameters.push_back(MakeParameter("duration", duration));
    const bool viewed = interactionType == AnalyticsAdvertInteractionType::StartedToView ||
                        interactionType == AnalyticsAdvertInteractionType::Completed;
    if (viewed) parameters.push_back(MakeParameter("ilrd_value", revenue));
    return parameters;
}

}  // namespace Vorn::Analytics
