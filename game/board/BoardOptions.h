#pragma once
// The board's option flags, one set per runtime. The number style is the wallet's, which writes
// every amount; this set refers to it so that the options screen switches it with the others.

#include "game/board/wallet/NumberStyle.h"

struct BoardOptions {
    bool& useScientific = NumberStyle::Scientific();
    bool showModifiedPopoff = true;
    bool showBackground = true;
    bool showRunes = true;
    bool syncIncome = false;
    bool powerSaver = false;
    bool mergeOffline = true;

    // The flags of the current runtime.
    static BoardOptions& Current();
};
