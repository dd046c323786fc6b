#pragma once
// The callbacks of one advert format of the mediation SDK, each with the ad unit it is about.
// Every format has the same set; those a format never raises stay silent (only rewarded adverts
// grant a reward, only banners are clicked through this set).

#include <cstddef>
#include <string>

#include "engine/core/Event.h"
#include "platform/adverts/MediationAdInfo.h"
#include "platform/adverts/MediationErrorInfo.h"
#include "platform/adverts/MediationReward.h"

namespace platform::adverts {

struct MediationAdEvents {
    using AdEvent = engine::Event<const std::string&, const MediationAdInfo&>;
    using ErrorEvent = engine::Event<const std::string&, const MediationErrorInfo&>;
    using DisplayErrorEvent = engine::Event<const std::string&, const MediationErrorInfo&, const MediationAdInfo&>;
    using RewardEvent = engine::Event<const std::string&, const MediationReward&, const MediationAdInfo&>;

    AdEvent loaded;
    ErrorEvent loadFailed;
    // The advert is on the screen.
    AdEvent displayed;
    // The advert left the screen, whether or not it was watched to the end.
    AdEvent hidden;
    DisplayErrorEvent displayFailed;
    RewardEvent rewardReceived;
    AdEvent revenuePaid;
    AdEvent clicked;

    // Subscribers of the callbacks that answer one load or one show (not revenue or clicks).
    std::size_t OutcomeSubscriberCount() const {
        return loaded.Count() + loadFailed.Count() + displayed.Count() + hidden.Count() + displayFailed.Count() +
               rewardReceived.Count();
    }
};

}  // namespace platform::adverts
