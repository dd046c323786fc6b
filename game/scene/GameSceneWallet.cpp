#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/DamagedSaveScreen.h"
#include "game/scene/GameSceneParts.h"

namespace {

engine::Text* HudText(const char* name, engine::GameObject* canvas) {
    auto* text = engine::GameObject::Create(name, canvas)->AddComponent<engine::Text>();
    text->text = "0";
    return text;
}

// The picture beside an amount, which says what it counts.
void HudIcon(const char* name, engine::GameObject* canvas, const char* sprite) {
    auto* icon = engine::GameObject::Create(name, canvas)->AddComponent<engine::Image>();
    icon->spriteName = sprite;
    icon->raycastTarget = false;
}

// What the wallet opens when stored amounts are not numbers; the game's pop-ups wait until its
// reset. The back key does not close it: that would leave the game held with nothing to undo it.
DamagedSaveScreen* BuildDamagedSaveScreen(engine::GameObject* canvas) {
    engine::GameObject* object = ScreenObject("DamagedSave", canvas);
    LocalisedLabel("Message", object, "save_damaged");
    auto* screen = object->AddComponent<DamagedSaveScreen>();
    screen->canBeForcedClosed = false;
    auto* reset = engine::GameObject::Create("ResetSaveButton", object)->AddComponent<engine::Button>();
    reset->onClick.Add([screen] { screen->ResetDamagedSave(); });
    LocalisedLabel("Label", reset->GetGameObject(), "save_reset");
    return screen;
}

}  // namespace

void BuildWallet(GameSceneParts& parts) {
    auto* wallet = engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
    wallet->goldText = HudText("GoldText", parts.canvas);
    wallet->gemsText = HudText("GemsText", parts.canvas);
    HudIcon("GoldIcon", parts.canvas, "gold");
    HudIcon("GemsIcon", parts.canvas, "gem");
    wallet->bugScreen = BuildDamagedSaveScreen(parts.canvas);
}
