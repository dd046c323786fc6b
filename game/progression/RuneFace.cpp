/*
 * Puts a rune's sprites and tier colour on up to three images, looking them up in RuneManager and
 * ColourHelper at each call and storing nothing about the rune.
 */
#include "game/progression/RuneFace.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/progression/RuneManager.h"

void RuneFace::Show(RuneEffect effect, Tier tier) const {
    const RuneManager* runes = RuneManager::Instance();
    const ColourHelper* colours = ColourHelper::Instance();
    // Without a colour helper the symbol and outline turn white rather than keep the last rune's
    // colour.
    const engine::Color colour = colours ? colours->GetTierColour(tier) : engine::Color::White();
    if (foreground) {
        foreground->spriteName = runes ? runes->GetSymbol(effect) : std::string();
        foreground->color = colour;
    }
    if (background) background->spriteName = runes ? runes->GetBackground(effect) : std::string();
    if (outline) outline->color = colour;
}

void RuneFace::SetBackgroundShown(bool shown) const {
    // Switches the game object and not the sprite, so Show can set the picture while it is hidden.
    if (background) background->GetGameObject()->SetActive(shown);
}
