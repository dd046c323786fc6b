#pragma once
// The sample scene's advert panel: shows what the advert service did last and how long the last
// request of its advert type took, and shows an advert of that type on its button.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "framework/adverts/AdType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vorn::Adverts::Example {

class ExampleAdvertInteraction : public engine::Behaviour {
    VORN_CLASS(ExampleAdvertInteraction, engine::Behaviour)

public:
    static constexpr const char* PlacementDescription = "Example Scene Placement";

    Adverts::AdType adType = Adverts::AdType::VideoReward;
    engine::Text* textLastThingToHappen = nullptr;
    engine::Text* textRequestTotalTime = nullptr;
    engine::Text* textLastAdWatchResult = nullptr;
    // Shown when the service has an advert of the type configured, the other one otherwise.
    engine::GameObject* enabledObject = nullptr;
    engine::GameObject* disabledObject = nullptr;

    void OnRequestDisplayAdButtonPressed();
    void SetRequestedTotalTime(int seconds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowWatchResult(const char* result, const char* lastThing);

    engine::EventHandle initializeComplete;
    engine::EventHandle beginRequest;
    engine::EventHandle requestCompleted;
};

}  // namespace Vorn::Adverts::Example
