#pragma once
// Raises scene-wired events when an advert becomes ready or stops being ready: once at creation
// with the state then, and afterwards at each frame whose state differs from the last one raised.
// It can also show the advert it watches as soon as that is ready (after an optional delay), when
// the advert is still ready then and none of its type is already on the screen or hidden.

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "framework/adverts/AdInfo.h"
#include "framework/adverts/AdType.h"

namespace Vorn::Adverts {

class AdvertReadyHandler : public engine::Behaviour {
    VORN_CLASS(AdvertReadyHandler, engine::Behaviour)

public:
    using BoolEvent = engine::Event<bool>;

    Adverts::AdType monitoringAdType = Adverts::AdType::VideoReward;
    // Also require the one advert of monitorPlacementId.
    bool monitorForSpecificPlacement = false;
    std::string monitorPlacementId;
    bool displayAdOnReady = false;
    // Seconds of real time.
    float delayDisplayAdOnReady = 0;
    BoolEvent adReadyStateEvent;
    engine::Event<> adReadyEvent;
    engine::Event<> adNotReadyEvent;

    bool GetAdReadyState() const;
    void UpdateReadyState(bool state);
    void DisplayAdvertOnReady();
    // The specific advert watched, made from the fields on first use.
    const Adverts::AdInfo& AdInfo() const;
    bool LastUpdatedReadyState() const { return lastUpdatedReadyState; }

protected:
    void Awake() override;
    void Update() override;

private:
    void DisplayIfStillReady();

    bool lastUpdatedReadyState = false;
    mutable std::optional<Adverts::AdInfo> cachedAdInfo;
};

}  // namespace Vorn::Adverts
