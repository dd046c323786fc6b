#include "game/board/Popoff.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/screens/AudioManager.h"

namespace {

void ShowAt(engine::Behaviour& popoff, engine::Text* text, std::string shown, engine::Vector3 worldPos) {
    popoff.GetGameObject()->SetActive(true);
    popoff.GetTransform()->SetPosition(worldPos);
    if (text) text->text = std::move(shown);
}

}  // namespace

void Popoff::Show(double amount, engine::Vector3 worldPos) {
    ShowAt(*this, popoffText, CurrencyController::FormatToString(amount), worldPos - engine::Vector3(0, 0.5f, 0));
    AudioManager::Play("coin", 0.25f);
}

void MultPopoff::Show(float mult, engine::Vector3 worldPos) {
    char text[32];
    std::snprintf(text, sizeof text, "x%g", static_cast<double>(mult));
    ShowAt(*this, popoffText, text, worldPos + engine::Vector3(0.5f, 0, 0));
}
