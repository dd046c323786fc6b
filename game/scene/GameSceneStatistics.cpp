#include "game/scene/GameSceneStatistics.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocaliseText.h"
#include "game/progression/AchievementController.h"
#include "game/progression/AchievementSlot.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameSceneParts.h"
#include "game/screens/UIScreen.h"

namespace {

constexpr int StarsPerRow = 3;

engine::Text* RowText(const char* name, engine::GameObject& row) {
    return engine::GameObject::Create(name, &row)->AddComponent<engine::Text>();
}

void BuildRow(engine::GameObject& row) {
    auto* slot = row.AddComponent<AchievementSlot>();
    slot->description = RowText("Description", row);
    slot->current = RowText("Current", row);
    slot->reward = RowText("Reward", row);
    for (int i = 0; i < StarsPerRow; ++i)
        slot->stars.push_back(engine::GameObject::Create("Star " + std::to_string(i), &row));
    engine::GameObject* claim = engine::GameObject::Create("Claim", &row);
    slot->claimButton = claim->AddComponent<engine::Button>();
    slot->claimButton->targetGraphic = claim->AddComponent<engine::Image>();
    slot->claimButton->onClick.Add([slot] { slot->Claim(); });
}

// The HUD button that opens the achievements screen.
void BuildOpenButton(engine::GameObject& canvas) {
    engine::GameObject* object = engine::GameObject::Create("AchievementsButton", &canvas);
    object->AddComponent<engine::Button>()->onClick.Add([] {
        if (AchievementController* controller = AchievementController::Instance()) controller->OpenScreen();
    });
    engine::GameObject* label = engine::GameObject::Create("Label", object);
    label->AddComponent<engine::Text>();
    label->AddComponent<LocaliseText>()->id = "ach_title";
}

}  // namespace

// A refused table is logged and leaves its part empty.
void BuildStatistics(GameSceneParts& parts) {
    BuildStatistics(AchievementTuning::Load());
    BuildOpenButton(*parts.canvas);
}

void BuildStatistics(const AchievementTuning& tuning) {
    engine::GameObject::Create("StatTracker")->AddComponent<StatTracker>()->allIDs = tuning.trackedStats;

    engine::GameObject* canvas = engine::GameObject::Create("AchievementsCanvas");
    canvas->AddComponent<engine::Canvas>();
    UIScreen* screen = ScreenObject("AchievementsScreen", canvas)->AddComponent<UIScreen>();
    auto* controller = engine::GameObject::Create("AchievementController")->AddComponent<AchievementController>();
    controller->achievements = tuning.achievements;
    controller->achievementScreen = screen;
    controller->parent = engine::GameObject::Create("List", screen->GetGameObject());
    controller->achievementSlotTemplate = {"AchievementSlot", BuildRow};
}
