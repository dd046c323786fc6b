#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/board/CurrencyController.h"
#include "game/scene/GameSceneParts.h"

namespace {

engine::Text* HudText(const char* name, engine::GameObject* canvas) {
    auto* text = engine::GameObject::Create(name, canvas)->AddComponent<engine::Text>();
    text->text = "0";
    return text;
}

}  // namespace

void BuildWallet(GameSceneParts& parts) {
    auto* wallet = engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
    wallet->goldText = HudText("GoldText", parts.canvas);
    wallet->gemsText = HudText("GemsText", parts.canvas);
}
