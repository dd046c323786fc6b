#pragma once
// One row of the achievements screen: what the next tier asks, the statistic against it, the
// gems it pays, a star per claimed tier and the claim button, enabled once the tier is reached.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class AchievementController;

class AchievementSlot : public engine::Behaviour {
    VORN_CLASS(AchievementSlot, engine::Behaviour)

public:
    static constexpr engine::Color NotReachedColor = engine::Color::Red();

    void Setup(const std::string& descriptionText, int currentLevel, double currentValue, double maxValue,
               int rewardValue, const std::string& id, AchievementController* owner, bool isMax);
    // The claim button's action.
    void Claim();
    // Every text and the claim button are wired.
    bool IsComplete() const { return description && current && reward && claimButton; }

    // Scene data.
    engine::Text* description = nullptr;
    engine::Text* current = nullptr;
    engine::Text* reward = nullptr;
    std::vector<engine::GameObject*> stars;
    engine::Button* claimButton = nullptr;
    engine::Color activeColor = engine::Color::White();

    std::string ID;
    AchievementController* controller = nullptr;

private:
    void ShowMax(double currentValue);
    void ShowNext(double currentValue, double maxValue, int rewardValue);
};
