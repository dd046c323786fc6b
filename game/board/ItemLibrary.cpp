/*
 * Browses the ladder by one index, with SelectIndex as the single place that changes it and
 * redraws the tile, counter, name, lock and buttons. Next, Previous and both Open methods go
 * through it, and it does nothing without a board. The scene references are optional, each checked
 * before use.
 */
#include "game/board/ItemLibrary.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardSlots.h"
#include "game/board/CenterToObject.h"
#include "game/board/visuals/DragRotate.h"
#include "game/localisation/Localised.h"
#include "game/screens/AudioManager.h"

namespace {

// ASCII letters only: the item names are written in them.
std::string UpperCase(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void ItemLibrary::SelectIndex(int index) {
    const BoardSlots* board = BoardSlots::Find();
    if (!board) return;
    const int last = board->GetMaxIndex();
    // Clamping lets callers pass an index outside the ladder: with a last level of 19, 25 selects
    // 19 and the counter reads "20/20".
    currentIndex = std::clamp(index, 0, last);
    if (display) display->SetupAtIndex(currentIndex, false);
    if (indexText) indexText->text = std::to_string(currentIndex + 1) + "/" + std::to_string(last + 1);
    if (dragRotate) dragRotate->ResetRotation(true);
    // The highest level reached is itself unlocked; the lock begins one above it.
    const bool locked = currentIndex > board->HighestReached();
    ShowLocked(locked);
    if (nameText) nameText->text = locked ? Localised::Text("lib_locked") : UpperCase(board->GetName(currentIndex));
    SetInteractable(prevButton, currentIndex > 0);
    SetInteractable(nextButton, currentIndex < last);
}

void ItemLibrary::ShowLocked(bool locked) {
    if (lockedIcon) lockedIcon->SetActive(locked);
    // With a flat image the lock is shown by its tint and the turntable is left alone; without
    // one, the turntable's object is hidden instead.
    if (displayImage) {
        displayImage->color = locked ? lockedColour : visibleColour;
        return;
    }
    if (!dragRotate) return;
    if (engine::Transform* turntable = dragRotate->target.Get()) turntable->GetGameObject()->SetActive(!locked);
}

void ItemLibrary::Next() {
    AudioManager::Play("Click", 1);
    const BoardSlots* board = BoardSlots::Find();
    if (board && currentIndex < board->GetMaxIndex()) SelectIndex(currentIndex + 1);
}

void ItemLibrary::Previous() {
    AudioManager::Play("Click", 1);
    if (currentIndex > 0) SelectIndex(currentIndex - 1);
}

void ItemLibrary::Open() {
    UIScreen::Open();
    // Starts at the highest level reached, an item that is never locked.
    if (const BoardSlots* board = BoardSlots::Find()) SelectIndex(board->HighestReached());
    if (dragRotate) dragRotate->ResetRotation(true);
}

void ItemLibrary::Open(int index) {
    // The plain Open selects the highest level first, so the requested index has to be set after
    // it.
    Open();
    SelectIndex(index);
}

void ItemLibrary::Close() {
    UIScreen::Close();
    if (dragRotate) dragRotate->ResetRotation(false);
}
