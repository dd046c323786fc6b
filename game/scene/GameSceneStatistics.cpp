/*
 * Puts up the statistics tracker, the achievement controller with its screen, and the button that
 * opens that screen. The overload taking the scene's parts loads the tuning, passes it to the
 * overload that builds everything but the open button, then adds that button to the HUD canvas.
 * The achievement rows are not made here: the controller receives BuildRow as a template, along
 * with the list object the rows belong in. Controls reach their targets at press time, through the
 * slot, a weak reference or the controller's instance.
 */
#include "game/scene/GameSceneStatistics.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocaliseText.h"
#include "game/progression/AchievementController.h"
#include "game/progression/AchievementSlot.h"
#include "game/progression/AchievementTuning.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/UiLayout.h"
#include "game/screens/UIScreen.h"

namespace {

// Tied to RowWeights, which has one 0.4 entry per star: 3 texts + 3 stars + 1 claim button = 7
// weights. Change both together.
constexpr int StarsPerRow = 3;
constexpr float RowHeight = 130.0f;
// Serves as both the close button's height and the list's bottom inset, so the two meet without
// overlapping.
constexpr float CloseHeight = 120.0f;
// Description, progress, reward, the stars, claim: the words get the room.
const std::vector<float> RowWeights{3.0f, 1.4f, 0.8f, 0.4f, 0.4f, 0.4f, 1.4f};

engine::Text* RowText(const char* name, engine::GameObject& row) {
    return engine::GameObject::Create(name, &row)->AddComponent<engine::Text>();
}

// Creates the row's children in the order RowWeights lists them; a new child needs its weight at
// the same position.
void BuildRow(engine::GameObject& row) {
    auto* slot = row.AddComponent<AchievementSlot>();
    slot->description = RowText("Description", row);
    slot->current = RowText("Current", row);
    slot->reward = RowText("Reward", row);
    for (int i = 0; i < StarsPerRow; ++i)
        slot->stars.push_back(engine::GameObject::Create("Star " + std::to_string(i), &row));
    engine::GameObject* claim = engine::GameObject::Create("Claim", &row);
    // Its face comes from the row's layout, in the colour of every button.
    slot->claimButton = claim->AddComponent<engine::Button>();
    // The label hangs under the claim button, not the row, so it takes no weight of its own.
    engine::GameObject* label = engine::GameObject::Create("Label", claim);
    label->AddComponent<engine::Text>();
    label->AddComponent<LocaliseText>()->id = "ach_claim";
    slot->claimButton->onClick.Add([slot] { slot->Claim(); });
    // Expects the row to be its parent's newest child: as the fourth child it sees a count of 4
    // and takes index 3. A row without a parent takes index 0.
    uilayout::PlaceListRow(row, static_cast<int>(row.GetParent() ? row.GetParent()->ChildCount() - 1 : 0), RowHeight);
    uilayout::SpreadRow(row, RowWeights);
}

// The list above a close button along the panel's bottom edge.
engine::GameObject* BuildList(engine::GameObject& screen) {
    engine::GameObject* list = engine::GameObject::Create("List", &screen);
    auto* rect = list->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    // Only the bottom edge is inset: in a panel 1000 tall the list runs from 120 up to 1000.
    rect->SetOffsetMin({0, CloseHeight});
    rect->SetOffsetMax({0, 0});
    return list;
}

void BuildCloseButton(UIScreen& screen) {
    engine::GameObject* object = engine::GameObject::Create("Close", screen.GetGameObject());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0};
    rect->sizeDelta = {400, CloseHeight};
    object->AddComponent<engine::Button>()->onClick.Add([target = engine::WeakRef<UIScreen>(&screen)] {
        if (target) target->Close();
    });
    engine::GameObject* label = engine::GameObject::Create("Label", object);
    label->AddComponent<engine::Text>();
    label->AddComponent<LocaliseText>()->id = "store_close";
    uilayout::GiveFace(*object);
    uilayout::LayOutRow(*object);
}

// The HUD button that opens the achievements screen.
void BuildOpenButton(engine::GameObject& canvas) {
    engine::GameObject* object = engine::GameObject::Create("AchievementsButton", &canvas);
    object->AddComponent<engine::Button>()->onClick.Add([] {
        // The controller is looked up on each press, so the button can exist before it; with no
        // instance the press does nothing.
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
    controller->parent = BuildList(*screen->GetGameObject());
    // Pairs the row's name with its builder; BuildRow is passed here, not called.
    controller->achievementSlotTemplate = {"AchievementSlot", BuildRow};
    BuildCloseButton(*screen);
}
