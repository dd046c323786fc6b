#include "game/board/rigs/CycleDisplay.h"

#include "game/board/ForgeSettings.h"

void CycleDisplay::Press() {
    // Past the last level the board's lookup logs the data error and keeps the last picture.
    if (ForgeSettings* board = ForgeSettings::Find()) board->SetDisplayIndex(display);
    ++display;
}
