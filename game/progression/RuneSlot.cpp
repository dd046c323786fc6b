/*
 * Shows one rune kind and passes taps on to the rune screen. Setup fixes the kind and the menu;
 * SetCount then reads the count for that kind from RuneManager, so it has to be called again
 * whenever the counts change.
 */
#include "game/progression/RuneSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/progression/RuneManager.h"
#include "game/progression/RuneSelectionMenu.h"

void RuneSlot::Setup(RuneEffect runeEffect, Tier runeTier, RuneSelectionMenu* menu) {
    face.SetBackgroundShown(true);
    menuRef = menu;
    effect = runeEffect;
    tier = runeTier;
    face.Show(effect, tier);
}

void RuneSlot::SetCount() {
    const RuneManager* runes = RuneManager::Instance();
    const int count = runes ? runes->GetCount(effect, tier) : 0;
    if (countText) countText->text = CurrencyController::CurrencyToString(count);
    // With none held the pictures fade to half opacity and the outline goes; the cell itself stays
    // selectable.
    const float alpha = count > 0 ? 1.0f : EmptyAlpha;
    if (face.outline) face.outline->SetEnabled(count > 0);
    if (face.foreground) face.foreground->color.a = alpha;
    if (face.background) face.background->color = engine::Color(1, 1, 1, alpha);
}

void RuneSlot::SetEmpty() { face.SetBackgroundShown(false); }

void RuneSlot::SelectRune() {
    // The menu is held weakly: without one, or once it is gone, a tap does nothing.
    if (RuneSelectionMenu* menu = menuRef.Get()) menu->SelectRune(effect, tier);
}

void RuneSlot::DEBUGAddOne() {
    if (RuneSelectionMenu* menu = menuRef.Get()) menu->AddRune(effect, tier);
}
