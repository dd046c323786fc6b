/*
 * Creates the text manager and hands it the translation tables, either from the shipped sheet or
 * from one the caller passes in. The manager is made before the shipped sheet is read, so a
 * refused sheet still leaves a manager in the scene, without tables, and the reason is logged.
 */
#include "game/scene/GameSceneLocalisation.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/TranslationSheet.h"
#include "game/scene/GameSceneParts.h"

namespace {

LocalisationManager* TextsObject() {
    return engine::GameObject::Create("LocalisationManager")->AddComponent<LocalisationManager>();
}

}  // namespace

// The sheet's tables are given before the manager wakes, which keeps only the device's language.
void BuildLocalisation(GameSceneParts& /*parts*/) {
    LocalisationManager* texts = TextsObject();
    std::string error;
    std::optional<LocCollection> sheet = TranslationSheet::Read(TranslationSheet::ShippedPath(), &error);
    if (!sheet) {
        engine::Log::Error("The translation sheet was refused, so texts show \"Not Localised\": " + error);
        return;
    }
    texts->SetupLanguages(*sheet);
}

void BuildLocalisation(const LocCollection& sheet) { TextsObject()->SetupLanguages(sheet); }
