#include "game/board/rigs/CycleDisplay.h"

#include "game/board/MergeManager.h"

void CycleDisplay::Press() {
    // Past the last level the board's lookup logs the data error and keeps the last picture.
    if (MergeManager* board = MergeManager::Instance()) board->SetDisplayIndex(display);
    ++display;
}
