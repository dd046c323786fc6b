#pragma once
// Whether a prestige reset (or the damaged-save screen) holds the board: while it does, a return
// offers no gold and the away screen does not open. The soul-gem menu and the wallet set it.

struct PrestigeState {
    // The flag of the current runtime.
    static bool& Resetting();
};
