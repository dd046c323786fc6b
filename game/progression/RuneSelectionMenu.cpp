/*
 * Drives the rune screen on top of RuneManager, which holds the counts and does the crafting and
 * equipping. Opening sets the mode, browsing or equipping; a tapped cell calls SelectRune, and the
 * kind stored there is what the craft and assign actions work on. The screen keeps no counts of
 * its own, so after crafting the cells and buttons are read anew from the manager. Equipping or
 * emptying a socket ends in SocketChanged, which closes the screen.
 */
#include "game/progression/RuneSelectionMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/SlotMenu.h"
#include "game/board/visuals/ColourHelper.h"
#include "game/progression/RuneManager.h"
#include "game/progression/RuneSlot.h"
#include "game/screens/AudioManager.h"

namespace {

void Click() { AudioManager::Play("Click", 1.0f); }

void SetShown(engine::Button* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

void RuneSelectionMenu::Open() {
    UIScreen::Open();
    Setup();
    SetEquipMode(false);
}

void RuneSelectionMenu::Open(CenterToObject& slot, int index) {
    UIScreen::Open();
    currentSlot = index;
    Setup();
    SetEquipMode(true);
    currentSelection = &slot;
}

// Browsing drops the socket's tile, so Assign and EquipNone do nothing until the screen is opened
// for a socket again.
void RuneSelectionMenu::SetEquipMode(bool equipping) {
    fromSlot = equipping;
    if (!equipping) currentSelection = nullptr;
    SetShown(popupAssignButton, equipping);
    SetShown(noneButton, equipping);
    SetShown(moreButton, !equipping);
}

void RuneSelectionMenu::Setup() {
    if (setup) {
        Refresh();
        return;
    }
    // Done on the first opening only: it ties each cell to this menu, without which a tap on it
    // has no effect. Later openings just refresh the counts.
    for (RuneSlot* cell : runeSlots) cell->SetupInPlace(this);
    Refresh();
    setup = true;
}

void RuneSelectionMenu::Refresh() {
    for (RuneSlot* cell : runeSlots) cell->SetCount();
    const RuneManager* runes = RuneManager::Instance();
    SetInteractable(craftAll, runes && runes->GetAnyCraftable());
}

void RuneSelectionMenu::SelectRune(RuneEffect effect, Tier tier) {
    // Stored before RefreshPopup runs, which reads the count and the buttons' state from these two
    // fields.
    selectedEffect = effect;
    selectedTier = tier;
    if (popup) popup->Open();
    Click();
    // The display cells get no menu, so tapping one does not select anything.
    if (popupDisplay) popupDisplay->Setup(effect, tier, nullptr);
    const bool fromRunes = tier != Tier::Common;
    if (costDisplay) {
        costDisplay->GetGameObject()->SetActive(fromRunes);
        // The price of a Rare rune, for example, is shown as the Uncommon cell of the same effect
        // with "x4"; a Common one hides this cell and shows the gem icon with "25".
        if (fromRunes) costDisplay->Setup(effect, static_cast<Tier>(static_cast<int>(tier) - 1), nullptr);
    }
    SetText(popupCostText,
            fromRunes ? "x" + std::to_string(RuneManager::CraftInputs) : std::to_string(RuneManager::CommonGemCost));
    if (gemIcon) gemIcon->SetActive(!fromRunes);
    RefreshPopup();
    const RuneManager* runes = RuneManager::Instance();
    if (!runes) return;
    SetText(popupDescText, runes->GetDescription(effect, tier));
    SetText(popupNameText, runes->GetFormattedName(effect, tier));
    if (const ColourHelper* colours = ColourHelper::Instance(); colours && popupNameText)
        popupNameText->color = colours->GetTierColour(tier);
}

// Assigning needs at least one rune held. Without a manager the count reads 0 and both buttons are
// disabled.
void RuneSelectionMenu::RefreshPopup() {
    const RuneManager* runes = RuneManager::Instance();
    const int count = runes ? runes->GetCount(selectedEffect, selectedTier) : 0;
    SetText(popupCountText, std::to_string(count));
    SetInteractable(popupAssignButton, count > 0);
    SetInteractable(popupCraftButton, runes && runes->GetCanCraft(selectedEffect, selectedTier));
}

void RuneSelectionMenu::Craft() {
    Click();
    // A Common rune costs gems, so nothing is spent yet: a second pop-up opens, and CraftCommon
    // does the buying.
    if (selectedTier == Tier::Common) {
        if (craftPopup) craftPopup->Open();
        return;
    }
    RuneManager* runes = RuneManager::Instance();
    // CraftRune tests the price itself and returns false when it can't be paid; the display then
    // stays as it is, since no count changed.
    if (!runes || !runes->CraftRune(selectedEffect, selectedTier, true)) return;
    Refresh();
    RefreshPopup();
}

void RuneSelectionMenu::CraftCommon() {
    RuneManager* runes = RuneManager::Instance();
    if (!runes || !runes->CraftRune(selectedEffect, Tier::Common, true)) return;
    Refresh();
    RefreshPopup();
}

void RuneSelectionMenu::CraftAll() {
    if (RuneManager* runes = RuneManager::Instance()) runes->CraftAll();
    Click();
    Refresh();
}

void RuneSelectionMenu::Assign() {
    RuneManager* runes = RuneManager::Instance();
    if (!currentSelection || !runes) return;
    // The manager puts a rune already in the socket back into the inventory and saves, so neither
    // is done here.
    runes->EquipRune(*currentSelection, selectedEffect, selectedTier, currentSlot);
    ClosePopup();
    SocketChanged();
}

void RuneSelectionMenu::EquipNone() {
    RuneManager* runes = RuneManager::Instance();
    if (!currentSelection || !runes) return;
    // On an empty socket this changes nothing, yet the screen still closes and the event is still
    // raised.
    runes->RemoveRune(*currentSelection, currentSlot);
    SocketChanged();
}

void RuneSelectionMenu::SocketChanged() {
    Close();
    if (slotMenu) slotMenu->Refresh();
    onSocketChanged.Invoke();
}

void RuneSelectionMenu::ClosePopup() {
    if (popup) popup->Close();
    Click();
}

// Raises the count in memory without saving; it is stored with the next save of the inventory.
void RuneSelectionMenu::AddRune(RuneEffect effect, Tier tier) {
    if (RuneManager* runes = RuneManager::Instance()) runes->AddRune(effect, tier);
    Refresh();
}
