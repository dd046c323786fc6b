#pragma once
// Raises one of two scene-wired events by the advert service's removed-ads flag: at start, at
// every enabling after start, at every Refresh() and, while enabled after start, whenever the
// flag is assigned (AdvertManager::HasRemovedAdsStateUpdated).

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Vorn::Adverts {

class RemoveAdsHandler : public engine::Behaviour {
    VORN_CLASS(RemoveAdsHandler, engine::Behaviour)

public:
    engine::Event<> removedAdsEvent;
    engine::Event<> notRemovedAdsEvent;

    bool RemovedAdsState() const;
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool startHasRun = false;
    engine::EventHandle stateUpdated;
};

}  // namespace Vorn::Adverts
