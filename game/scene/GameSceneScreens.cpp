#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/GameSceneParts.h"
#include "game/screens/UIManager.h"

namespace {

// Draws over the HUD canvas, so the backing dims the board and the HUD but not the screens.
constexpr int ScreensSortingOrder = 1;

// Only dims: the screens over it take the taps, and at alpha 0 it must not catch the board's.
engine::Image* PanelBacking(engine::GameObject* screens) {
    engine::GameObject* object = engine::GameObject::Create("PanelBacking", screens);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* backing = object->AddComponent<engine::Image>();
    backing->color = engine::Color::Black();
    backing->raycastTarget = false;
    return backing;
}

}  // namespace

void BuildScreens(GameSceneParts& parts) {
    parts.screens = engine::GameObject::Create("ScreenCanvas");
    parts.screens->AddComponent<engine::Canvas>()->sortingOrder = ScreensSortingOrder;
    auto* manager = parts.screens->AddComponent<UIManager>();
    manager->panelBacking = PanelBacking(parts.screens);
}

engine::GameObject* ScreenObject(const char* name, GameSceneParts& parts) {
    engine::GameObject* object = engine::GameObject::Create(name, parts.screens);
    object->SetActive(false);
    object->AddComponent<engine::Animator>();
    return object;
}
