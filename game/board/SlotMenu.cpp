/*
 * Fills the menu from the selected tile and passes presses on to the board, the gem wallet and
 * other screens. Opening by index finds the tile and hands over to opening by tile, which runs
 * Refresh and then UpdateEarnings; Update afterwards repeats only the item and the income. The
 * rune texts and cells are drawn through Refresh alone, so code that changes a tile's runes or
 * level while the menu is open has to call it, as UpgradeSlot does.
 */
#include "game/board/SlotMenu.h"

#include <cmath>
#include <map>

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/board/BoardSlots.h"
#include "game/board/CenterToObject.h"
#include "game/board/DeleteItemScreen.h"
#include "game/board/ItemLibrary.h"
#include "game/board/RuneInventory.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/GemManager.h"
#include "game/localisation/Localised.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

// Described in this order, whatever the sockets' order.
constexpr RuneEffect DescribedEffects[] = {RuneEffect::Earnings, RuneEffect::Fortune, RuneEffect::Haste};

}  // namespace

void SlotMenu::Open(int slotIndex) {
    // Set first, because the appendix markers and SetLocked go by this index and not by the tile.
    selectedSlotIndex = slotIndex;
    // Needed besides the call in Refresh, which returns before its own when no tile was found.
    ShowAppendixMarkers();
    BoardSlots* board = BoardSlots::Find();
    Open(board ? board->GetSlot(slotIndex) : nullptr);
    // Without notifying, so that showing the stored state isn't taken for the player switching the
    // lock.
    if (slotLocked && board) slotLocked->SetIsOnWithoutNotify(board->GetSlotLocked(slotIndex));
}

void SlotMenu::Open(CenterToObject* slot) {
    UIScreen::Open();
    selectedSlot = slot;
    refreshIn = 0.5f;
    Refresh();
    UpdateEarnings();
}

void SlotMenu::ShowAppendixMarkers() {
    const BoardSlots* board = BoardSlots::Find();
    const bool appendix = board && board->GetIsAppendix(selectedSlotIndex);
    Show(deleteNotification, appendix);
    Show(deleteNotice, appendix);
}

void SlotMenu::Refresh() {
    if (!selectedSlot) return;
    ShowAppendixMarkers();
    const int level = selectedSlot->SlotLevel();
    SetInteractable(upgradeOpen, level < MaxSlotLevel);
    Show(upgradeMax, level >= MaxSlotLevel);
    std::vector<Rune> runes;
    for (const std::optional<Rune>& rune : selectedSlot->GetRunes())
        if (rune) runes.push_back(*rune);
    SetText(runeText, runes.empty() ? Localised::Text("slot_noRunes") : GetFullDescription(runes));
    ShowRuneCells();
    ShowItem();
}

void SlotMenu::ShowRuneCells() {
    const RuneInventory* inventory = RuneInventory::Find();
    for (int i = 0; i < TileRunes::SocketCount; ++i) {
        const RuneCell& cell = runeSlots[static_cast<std::size_t>(i)];
        // Cell i appears from slot level i on: at level 1, cells 0 and 1 are shown and any higher
        // one is hidden.
        Show(cell.cell, selectedSlot->SlotLevel() >= i);
        const std::optional<Rune> rune = selectedSlot->GetRune(i);
        // The label is also blank when a rune is there but no inventory can name it.
        SetText(cell.label, rune && inventory ? inventory->GetFormattedName(rune->runeEffect, rune->runeTier) : "");
    }
}

void SlotMenu::ShowItem() {
    const bool empty = selectedSlot->State() == TileState::Empty;
    Show(displayImage, !empty);
    SetInteractable(deleteButton, !empty);
    Show(libraryButton, !empty);
    // An empty tile returns here, before its item index is used for a name or a number.
    if (empty) {
        SetText(nameText, Localised::Text("slot_empty"));
        SetText(itemNumberText, "");
        return;
    }
    BoardSlots* board = BoardSlots::Find();
    if (!board) return;
    const int item = selectedSlot->ItemIndex();
    SetText(nameText, board->GetName(item));
    board->SetDisplayIndex(item);
    // Item indices start at 0 and the shown numbers at 1, so item 0 reads as number 1.
    SetText(itemNumberText, Localised::Format("lib_itemNo", {std::to_string(item + 1)}));
}

void SlotMenu::Update() {
    if (!IsOpen() || !selectedSlot) return;
    refreshIn -= engine::Time::DeltaTime();
    if (refreshIn > 0) return;
    // An inactive tile keeps the item last drawn, while UpdateEarnings hides its income.
    if (selectedSlot->IsActive()) ShowItem();
    UpdateEarnings();
    // The first repeat comes half a second after opening, as Open sets 0.5, and later ones a
    // second apart.
    refreshIn = 1;
}

void SlotMenu::UpdateEarnings() {
    const bool shown = selectedSlot && selectedSlot->IsActive() && selectedSlot->LastIncome() > 0;
    Show(earning, shown);
    if (shown) SetText(earningText, CurrencyController::FormatToString(selectedSlot->LastIncome()));
}

// Runes of one effect share a line: Earnings runes of 10 and 15 percent are described once, with
// 25. Without an inventory the text is empty.
std::string SlotMenu::GetFullDescription(std::span<const Rune> runes) {
    const RuneInventory* inventory = RuneInventory::Find();
    if (!inventory) return {};
    std::map<RuneEffect, float> sums;
    for (const Rune& rune : runes) sums[rune.runeEffect] += inventory->GetMagnitude(rune.runeEffect, rune.runeTier);
    std::string description;
    for (RuneEffect effect : DescribedEffects) {
        // Looking up an effect no rune has creates a sum of 0, which is skipped here.
        if (sums[effect] <= 0) continue;
        if (!description.empty()) description += '\n';
        description += inventory->GetDescription(effect, sums[effect]);
    }
    return description;
}

void SlotMenu::SetLocked(bool locked) {
    if (BoardSlots* board = BoardSlots::Find()) board->LockSlot(selectedSlotIndex, locked);
}

void SlotMenu::OpenLibrary() {
    Close();
    if (library && selectedSlot) library->Open(selectedSlot->ItemIndex());
}

void SlotMenu::OpenUpgradeMenu() {
    if (upgradeScreen) upgradeScreen->Open();
    SetInteractable(upgradeButton, true);
    SetText(upgradeCostText, CurrencyController::FormatToString(GetUpgradeCost()));
}

// Level 0 costs 100 and level 1 costs 500; with MaxSlotLevel at 2, UpgradeSlot charges no higher
// price.
float SlotMenu::UpgradeCostAt(int slotLevel) { return 100.0f * std::pow(5.0f, static_cast<float>(slotLevel)); }

float SlotMenu::GetUpgradeCost() const { return selectedSlot ? UpgradeCostAt(selectedSlot->SlotLevel()) : 100.0f; }

void SlotMenu::UpgradeSlot() {
    // Checked before paying, so a tile at the top level costs no gems.
    if (!selectedSlot || selectedSlot->SlotLevel() >= MaxSlotLevel) return;
    const float price = GetUpgradeCost();
    if (!GemManager::SpendGems(price, "upgradeSlot", "Misc")) {
        // The level is unchanged and the upgrade screen stays open; listeners get the price that
        // couldn't be paid.
        upgradeNotAffordable.Invoke(price);
        return;
    }
    selectedSlot->UpgradeSlotLevel();
    if (BoardSlots* board = BoardSlots::Find()) board->SaveSlotLevels();
    // Reads the new level, which may reveal another rune cell or swap the upgrade button for the
    // maximum sign.
    Refresh();
    // Stays disabled until OpenUpgradeMenu enables it, so a second press can't buy another level
    // while the screen closes.
    SetInteractable(upgradeButton, false);
    if (upgradeScreen) upgradeScreen->Close();
}

void SlotMenu::DeleteItem() {
    if (deleteItemScreen && selectedSlot) deleteItemScreen->Open(selectedSlot, true);
}

void SlotMenu::SelectRune(int slot) {
    if (selectedSlot && openRuneMenu) openRuneMenu(*selectedSlot, slot);
}
