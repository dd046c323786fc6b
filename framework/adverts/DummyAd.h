#pragma once
// The editor's dummy advert: an overlay with three buttons that stand for the advert's outcomes
// (watched, closed early, failed). It is made from the template "Vorn/Canvas(DummyAd)" and moves
// itself to the end of its parent's children, so that it draws on top.

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace engine {
class Button;
}

namespace Vorn::Adverts {

class DummyAd : public engine::Behaviour {
    VORN_CLASS(DummyAd, engine::Behaviour)

public:
    static constexpr const char* TemplateName = "Vorn/Canvas(DummyAd)";
    static constexpr int SortingOrder = 30000;

    std::function<void()> completeAction;
    std::function<void()> closeEarlyAction;
    std::function<void()> failedAction;
    // Set by the template.
    engine::Button* completeButton = nullptr;
    engine::Button* closeEarlyButton = nullptr;
    engine::Button* failedButton = nullptr;

    void OnCompletePressed();
    void OnCloseEarlyPressed();
    void OnFailedPressed();
    // Takes the overlay away.
    void Close();

    static engine::Template BuildTemplate();

protected:
    void Awake() override;
};

}  // namespace Vorn::Adverts
