/*
 * Start fills the label and Refresh can blank it later, both using the same test for a hidden
 * advert label. Start makes that test before it looks for the manager, so a hidden label needs
 * none. Refresh only blanks: it puts no text back.
 */
#include "game/localisation/LocaliseText.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/adverts/AdvertManager.h"
#include "game/localisation/LocalisationManager.h"

void LocaliseText::Start() {
    engine::Text* label = Label();
    if (!label) return;
    if (IsHiddenAdvertLabel()) {
        label->text.clear();
        return;
    }
    LocalisationManager* manager = LocalisationManager::Instance();
    if (!manager) {
        engine::Log::Error("[LocaliseText] No LocalisationManager in the scene for \"" + id + "\" on " + Name());
        return;
    }
    label->text = manager->GetLocalisedString(id);
}

void LocaliseText::Refresh() {
    if (!IsHiddenAdvertLabel()) return;
    if (engine::Text* label = Label()) label->text.clear();
}

bool LocaliseText::IsHiddenAdvertLabel() const { return hasOverride && Vorn::Adverts::AdvertManager::HasRemovedAds(); }

// Logs the missing element itself, so callers only have to test for null.
engine::Text* LocaliseText::Label() const {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) engine::Log::Error("[LocaliseText] " + Name() + " has no text element for \"" + id + "\"");
    return label;
}
