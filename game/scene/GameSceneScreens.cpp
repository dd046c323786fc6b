#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocaliseText.h"
#include "game/scene/GameSceneParts.h"
#include "game/scene/UiLayout.h"
#include "game/screens/UIManager.h"

namespace {

// On the HUD canvas, where a screen that opens moves after every other child: the backing dims
// the board and what the canvas held before it, and never the open screen. It only dims: at
// alpha 0 it must not catch the board's taps.
engine::Image* PanelBacking(engine::GameObject* canvas) {
    engine::GameObject* object = engine::GameObject::Create("PanelBacking", canvas);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    auto* backing = object->AddComponent<engine::Image>();
    backing->color = engine::Color::Black();
    backing->raycastTarget = false;
    return backing;
}

}  // namespace

void BuildScreens(GameSceneParts& parts) {
    parts.canvas->AddComponent<UIManager>()->panelBacking = PanelBacking(parts.canvas);
}

engine::GameObject* ScreenObject(const char* name, engine::GameObject* canvas) {
    engine::GameObject* object = engine::GameObject::Create(name, canvas);
    object->SetActive(false);
    object->AddComponent<engine::Animator>();
    // Placed from the start, so that what is built inside it knows its size.
    if (!canvas->GetComponent<engine::RectTransform>()) canvas->AddComponent<engine::RectTransform>();
    uilayout::MakePanel(*object);
    return object;
}

engine::GameObject* LocalisedLabel(const char* name, engine::GameObject* parent, const char* key) {
    engine::GameObject* label = engine::GameObject::Create(name, parent);
    label->AddComponent<engine::Text>();
    label->AddComponent<LocaliseText>()->id = key;
    return label;
}
