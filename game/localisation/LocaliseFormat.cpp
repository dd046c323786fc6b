/*
 * Looks up the label and the manager once, at start, and writes the text only when both are found;
 * otherwise it logs and leaves the label alone.
 */
#include "game/localisation/LocaliseFormat.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalisationManager.h"

void LocaliseFormat::Start() {
    engine::Text* label = GetComponent<engine::Text>();
    LocalisationManager* manager = LocalisationManager::Instance();
    if (!label || !manager) {
        engine::Log::Error("[LocaliseFormat] " + Name() + " needs a text element and a LocalisationManager for \"" +
                           id + "\"");
        return;
    }
    label->text = manager->GetFormattedString(id, format);
}
