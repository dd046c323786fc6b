#pragma once
// Which ads-mediation SDK the program talks to: the one given to Use, else the desktop stand-in,
// made on first use. It lives in the current runtime, so a test gives each runtime its own.
//
//   platform::adverts::AdsMediation::Use(std::make_shared<DesktopAdsMediation>(DesktopWatchMode::Skip));

#include <memory>

#include "platform/adverts/AdsMediationSdk.h"

namespace platform::adverts {

class AdsMediation {
public:
    AdsMediation() = delete;

    // Shared, so that whoever holds an SDK keeps it alive after another is given to Use.
    static std::shared_ptr<AdsMediationSdk> Current();
    static void Use(std::shared_ptr<AdsMediationSdk> sdk);
};

}  // namespace platform::adverts
