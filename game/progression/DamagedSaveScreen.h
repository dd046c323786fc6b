#pragma once
// The screen the wallet opens when stored amounts are not numbers. It holds the game's pop-ups
// (SoulGemMenu::resetting) until the player takes its reset: the damaged amounts get a new
// player's values, the sound ones stay, and the shops, boards and upgrades start again.

#include "game/screens/UIScreen.h"

class DamagedSaveScreen : public UIScreen {
    VORN_CLASS(DamagedSaveScreen, UIScreen)

public:
    // The screen's button; only while it is open.
    void ResetDamagedSave();
};
