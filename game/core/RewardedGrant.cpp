/*
 * Offer pays a placement at once when adverts are removed, and otherwise hands the advert manager
 * callbacks that check the owner before they run the grant or the cancellation. AdvertShown
 * therefore tells only that an advert was asked for, not that the grant ran.
 */
#include "game/core/RewardedGrant.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "framework/adverts/AdvertManager.h"

using Vorn::Adverts::AdType;
using Vorn::Adverts::AdvertManager;

namespace {

// Null life: no owner to outlive.
bool OwnerAlive(const std::shared_ptr<const engine::ObjectLife>& life) { return !life || life->alive; }

}  // namespace

bool RewardedGrant::IsAvailable() {
    return AdvertManager::HasRemovedAds() || AdvertManager::IsAdLoaded(AdType::VideoReward);
}

RewardedGrant::Result RewardedGrant::Offer(std::string_view placement, const engine::Object* owner, Grant grant,
                                           Cancelled cancelled) {
    if (AdvertManager::HasRemovedAds()) {
        grant(Source::AdvertsRemoved);
        return Result::Granted;
    }
    if (!AdvertManager::IsAdLoaded(AdType::VideoReward)) return Result::Unavailable;
    // The callbacks hold the life record and not the owner pointer, so there is still something to
    // check after the owner is destroyed.
    std::shared_ptr<const engine::ObjectLife> life = owner ? owner->Life() : nullptr;
    auto watched = [life, grant = std::move(grant), name = std::string(placement)] {
        if (!OwnerAlive(life)) {
            engine::Log::Warning("Rewarded advert watched after its screen was gone: " + name);
            return;
        }
        grant(Source::AdvertWatched);
    };
    auto stopped = [life, cancelled = std::move(cancelled)] {
        if (cancelled && OwnerAlive(life)) cancelled();
    };
    // A failure to show ends in the same cancellation as an early close; its error text is
    // dropped.
    AdvertManager::DisplayAd(AdType::VideoReward, placement, watched, stopped,
                             [stopped](const std::string&) { stopped(); });
    return Result::AdvertShown;
}
