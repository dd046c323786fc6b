/*
 * Shows one rune in a cell and passes a tap on to the box manager. Setup must come first, as it
 * stores the rune and the controller that Select uses; ScaleIn then brings the cell in, and Select
 * answers once the manager has set canSelect.
 */
#include "game/progression/RewardSlot.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/progression/LuckyBoxManager.h"
#include "game/progression/RuneManager.h"
#include "game/screens/AudioManager.h"

void RewardSlot::Setup(RuneEffect runeEffect, Tier runeTier, LuckyBoxManager* controller, bool disableBackground) {
    if (disableBackground) face.SetBackgroundShown(false);
    controllerRef = controller;
    effect = runeEffect;
    tier = runeTier;
    // Cells are reused between boxes, so the permission left from the last reveal is taken back.
    canSelect = false;
    face.Show(effect, tier);
    const RuneManager* runes = RuneManager::Instance();
    if (nameText && runes) nameText->text = runes->GetFormattedName(effect, tier);
}

void RewardSlot::ScaleIn() {
    AudioManager::Play("staff", 0.5f);
    face.SetBackgroundShown(true);
    if (runeAnimator) runeAnimator->Play("RuneIn");
}

void RewardSlot::Select() {
    // Does nothing if the controller is gone or was never given, as in the details popup.
    if (LuckyBoxManager* controller = controllerRef.Get(); controller && canSelect) controller->OpenPopup(effect, tier);
}
