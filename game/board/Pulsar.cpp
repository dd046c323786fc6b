#include "game/board/Pulsar.h"

#include "engine/ui/Text.h"
#include "game/localisation/Localised.h"

void Pulsar::Display(const std::string& text) {
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    if (displayText) displayText->text = text + Localised::Text("time_perSec");
}
