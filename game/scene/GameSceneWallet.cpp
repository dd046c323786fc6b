#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/CurrencyController.h"
#include "game/localisation/LocaliseText.h"
#include "game/scene/GameSceneParts.h"
#include "game/screens/UIScreen.h"

namespace {

engine::Text* HudText(const char* name, engine::GameObject* canvas) {
    auto* text = engine::GameObject::Create(name, canvas)->AddComponent<engine::Text>();
    text->text = "0";
    return text;
}

// What the wallet opens when stored amounts are not numbers; the game's pop-ups wait meanwhile.
UIScreen* DamagedSaveScreen(engine::GameObject* canvas) {
    engine::GameObject* object = ScreenObject("DamagedSave", canvas);
    engine::GameObject* message = engine::GameObject::Create("Message", object);
    message->AddComponent<engine::Text>();
    message->AddComponent<LocaliseText>()->id = "save_damaged";
    return object->AddComponent<UIScreen>();
}

}  // namespace

void BuildWallet(GameSceneParts& parts) {
    auto* wallet = engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
    wallet->goldText = HudText("GoldText", parts.canvas);
    wallet->gemsText = HudText("GemsText", parts.canvas);
    wallet->bugScreen = DamagedSaveScreen(parts.canvas);
}
