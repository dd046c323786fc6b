/*
 * Holds one tile between the question and the answer: Open stores it and shows its name, Delete
 * empties it and then drops the pointer, so a second Delete does nothing.
 */
#include "game/board/DeleteItemScreen.h"

#include "engine/ui/Text.h"
#include "game/board/BoardSlots.h"
#include "game/board/CenterToObject.h"
#include "game/board/SlotMenu.h"
#include "game/localisation/Localised.h"

void DeleteItemScreen::Open(CenterToObject* targetRef, bool fromMenu) {
    UIScreen::Open();
    target = targetRef;
    fromSlotMenu = fromMenu;
    const BoardSlots* board = BoardSlots::Find();
    const std::string name = board && target ? board->GetName(target->ItemIndex()) : std::string();
    if (displayText) displayText->text = Localised::Format("delete_confirm", {name});
}

void DeleteItemScreen::Delete() {
    if (!target) return;
    target->SetupEmpty();
    target->AddOneSecondsIncome();
    // Runs after the tile is emptied, because the spawn rate comes from the first empty tile,
    // which may now be this one.
    if (BoardSlots* board = BoardSlots::Find()) {
        board->RefreshSpawnRate();
        board->CheckForAppendix();
    }
    target = nullptr;
    Close();
    if (fromSlotMenu && slotMenu) slotMenu->Refresh();
}
