#pragma once
// One rewarded placement's flow, shared by every screen that pays for an advert. With adverts
// removed the grant runs at once; with a rewarded advert loaded the advert is shown and the grant
// runs only when it was watched to the end; otherwise nothing happens. A grant whose owner was
// destroyed while the advert ran is skipped and logged, so a late callback cannot reach a
// screen that is gone.

#include <functional>
#include <string_view>

namespace engine {
class Object;
}

class RewardedGrant {
public:
    // How the grant was earned: callers that report the watched advert do it for AdvertWatched.
    enum class Source { AdvertsRemoved, AdvertWatched };
    enum class Result { Granted, AdvertShown, Unavailable };
    using Grant = std::function<void(Source)>;
    using Cancelled = std::function<void()>;

    RewardedGrant() = delete;

    // Whether a placement's button can pay now: adverts removed or a rewarded advert loaded.
    static bool IsAvailable();

    // `owner` may be null (no owner to outlive); otherwise the grant needs it alive when the
    // advert ends. `cancelled` runs when the advert was closed early or failed to show.
    static Result Offer(std::string_view placement, const engine::Object* owner, Grant grant,
                        Cancelled cancelled = nullptr);
};
