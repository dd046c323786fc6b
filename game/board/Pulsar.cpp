#include "game/board/Pulsar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalisationManager.h"

void Pulsar::Display(const std::string& text) {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    if (!displayText) return;
    LocalisationManager* localisation = LocalisationManager::Instance();
    displayText->text = text + (localisation ? localisation->GetLocalisedString("time_perSec") : std::string());
}
