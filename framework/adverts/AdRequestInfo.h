#pragma once
// A finished successful request: the advert and the whole seconds it took.

#include <utility>

#include "engine/reflection/Reflected.h"
#include "framework/adverts/AdInfo.h"

namespace Vorn::Adverts {

class AdRequestInfo : public engine::Reflected {
    VORN_CLASS(AdRequestInfo, engine::Reflected)

public:
    AdRequestInfo() = default;
    AdRequestInfo(Adverts::AdInfo adInfo, int requestTotalTime)
        : adInfo(std::move(adInfo)), requestTotalTime(requestTotalTime) {}

    const Adverts::AdInfo& AdInfo() const { return adInfo; }
    int RequestTotalTime() const { return requestTotalTime; }

private:
    Adverts::AdInfo adInfo;
    int requestTotalTime = 0;
};

}  // namespace Vorn::Adverts
