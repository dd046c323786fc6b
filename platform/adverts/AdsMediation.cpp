#include "platform/adverts/AdsMediation.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "platform/adverts/DesktopAdsMediation.h"

namespace platform::adverts {

namespace {

struct AdsMediationState {
    std::shared_ptr<AdsMediationSdk> sdk;
};

AdsMediationState& State() { return engine::Runtime::Current().State<AdsMediationState>(); }

}  // namespace

std::shared_ptr<AdsMediationSdk> AdsMediation::Current() {
    AdsMediationState& state = State();
    if (!state.sdk) state.sdk = std::make_shared<DesktopAdsMediation>();
    return state.sdk;
}

void AdsMediation::Use(std::shared_ptr<AdsMediationSdk> sdk) { State().sdk = std::move(sdk); }

}  // namespace platform::adverts
