#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/TranslationSheet.h"
#include "game/scene/GameSceneParts.h"

// The sheet's tables are given before the manager wakes, which keeps only the device's language.
void BuildLocalisation(GameSceneParts& /*parts*/) {
    auto* texts = engine::GameObject::Create("LocalisationManager")->AddComponent<LocalisationManager>();
    std::string error;
    std::optional<LocCollection> sheet = TranslationSheet::Read(TranslationSheet::ShippedPath(), &error);
    if (!sheet) {
        engine::Log::Error("The translation sheet was refused, so texts show \"Not Localised\": " + error);
        return;
    }
    texts->SetupLanguages(*sheet);
}
