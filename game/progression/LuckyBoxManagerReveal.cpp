// The box screen: the box drops in, a tap opens it and its runes appear one by one in rows.
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/analytics/AnalyticsHelper.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/progression/LuckyBoxManager.h"
#include "game/progression/RewardSlot.h"
#include "game/progression/RuneManager.h"
#include "game/progression/StatTracker.h"
#include "game/screens/AudioManager.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIScreen.h"

namespace {

// Scene references may be unset, so a missing object is passed over.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetBlockClose(bool block) {
    if (UIManager* screens = UIManager::Instance()) screens->SetBlockClose(block);
}

}  // namespace

// For tiers that come as plain numbers; the other overload does the work once a template is known
// to exist.
void LuckyBoxManager::OpenMenu(int tier) {
    if (const std::optional<Tier> known = KnownTier(tier, "asked for")) OpenMenu(*known);
}

void LuckyBoxManager::OpenMenu(Tier tier) {
    const LuckyBoxTemplate* box = Find(tier);
    if (!box) {
        // Called only for its warning, as Find has already failed. Returning here leaves the
        // screen, the sound and currentTier as they were.
        KnownTier(static_cast<int>(tier), "asked for");
        return;
    }
    if (const AudioManager* audio = AudioManager::Instance(); audio && !audio->Muted())
        AudioManager::Fade(DropInSeconds);
    AudioManager::Play("newItem", 0.5f);
    SetShown(rowsDisplay, false);
    // A details popup left open from the previous box would otherwise stay up over the new one.
    if (popup) popup->CloseInstant();
    if (menuObject) {
        menuObject->SetActive(true);
        // The largest index asks for the last place among the siblings.
        menuObject->SetSiblingIndex(std::numeric_limits<std::size_t>::max());
    }
    // Stays in force through the drop and the reveal until CloseMenu lifts it.
    SetBlockClose(true);
    SetShown(tapToOpen, false);
    SetShown(doneButton, false);
    if (animator) animator->Play("LuckyBoxIn");
    if (boxImage) boxImage->spriteName = box->sprite;
    currentTier = tier;
    // The runes enter the inventory here, before the tap; what follows only displays them, and
    // Reveal reads this list.
    runes = GetRunes(tier);
    // Routines of the previous box must not run on: an old reveal could show the done button
    // during the new drop, and an old drop could offer the tap too early.
    StopCoroutine(revealRoutine);
    StopCoroutine(dropRoutine);
    dropRoutine = StartCoroutine(ShowTapAfterDrop());
}

engine::Routine LuckyBoxManager::ShowTapAfterDrop() {
    co_await engine::WaitForSeconds{DropInSeconds};
    SetShown(tapToOpen, true);
}

void LuckyBoxManager::TapOpen() {
    // Hidden first, so the same box is not offered for another tap while it opens.
    SetShown(tapToOpen, false);
    OpenLuckyBox();
    if (StatTracker* stats = StatTracker::Instance()) stats->IncrementStat("luckyBox", 1);
}

void LuckyBoxManager::OpenLuckyBox() {
    // A second call restarts the reveal instead of running two over the same cells.
    StopCoroutine(revealRoutine);
    revealRoutine = StartCoroutine(Reveal());
}

engine::Routine LuckyBoxManager::Reveal() {
    if (animator) animator->Play("LuckyBoxOpen");
    SetShown(rowsDisplay, true);
    const LuckyBoxTemplate* box = Find(currentTier);
    // Cells are filled before the first wait, so the template pointer is not used across a
    // suspension. Without a template the list is empty and the done button still appears.
    const std::vector<RewardSlot*> cells = box ? Setup(box->format, runes) : std::vector<RewardSlot*>{};
    AnalyticsHelper::NewEvent("LuckyBox:Open:" + std::string(TierNames[static_cast<std::size_t>(currentTier)]));
    co_await engine::WaitForSeconds{OpenSeconds};
    for (RewardSlot* cell : cells) {
        cell->ScaleIn();
        co_await engine::WaitForSeconds{revealDelay};
    }
    // Taps are let through only after the last cell has scaled in, for all cells at once;
    // RewardSlot::Setup had switched them off.
    for (RewardSlot* cell : cells) cell->canSelect = true;
    SetShown(doneButton, true);
}

// The number of cells filled so far is also the index of the next rune. Format [3, 2] with 5 runes
// and three cells per row puts runes 0 to 2 in the first row and 3 and 4 in the second, and hides
// the third cell there and any further rows.
std::vector<RewardSlot*> LuckyBoxManager::Setup(const std::vector<int>& format, const std::vector<Rune>& toShow) {
    std::vector<RewardSlot*> filled;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool rowUsed = i < format.size();
        SetShown(rows[i].rowObject, rowUsed);
        if (!rowUsed) continue;
        for (std::size_t j = 0; j < rows[i].rewardSlots.size(); ++j) {
            RewardSlot* cell = rows[i].rewardSlots[j];
            // A cell needs both a place in the row's format and a rune left to show; the second
            // test keeps the index into toShow in range.
            const bool used = static_cast<int>(j) < format[i] && filled.size() < toShow.size();
            cell->GetGameObject()->SetActive(used);
            if (!used) continue;
            const Rune& rune = toShow[filled.size()];
            // Hands over this manager for the tap on the cell and keeps the background hidden
            // until ScaleIn.
            cell->Setup(rune.runeEffect, rune.runeTier, this, true);
            filled.push_back(cell);
        }
    }
    return filled;
}

void LuckyBoxManager::CloseMenu() {
    AudioManager::Play("Click", 1.0f);
    SetShown(menuObject, false);
    SetBlockClose(false);
}

void LuckyBoxManager::OpenPopup(RuneEffect effect, Tier tier) {
    if (popup) popup->Open();
    // No controller is passed, so a tap on the popup's own rune opens nothing, and the background
    // is left as it is.
    if (popupDisplay) popupDisplay->Setup(effect, tier, nullptr, false);
    const RuneManager* inventory = RuneManager::Instance();
    if (!inventory) return;
    if (popupDescText) popupDescText->text = inventory->GetDescription(effect, tier);
    if (popupNameText) {
        popupNameText->text = inventory->GetFormattedName(effect, tier);
        if (const ColourHelper* colours = ColourHelper::Instance()) popupNameText->color = colours->GetTierColour(tier);
    }
}

void LuckyBoxManager::ClosePopup() {
    if (popup) popup->Close();
}

// Range yields an int, so this takes the overload that logs a tier without a template.
void LuckyBoxManager::DEBUGOpenRandomBox() { OpenMenu(engine::Random::Range(0, static_cast<int>(TierNames.size()))); }
