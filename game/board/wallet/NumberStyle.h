#pragma once
// How the wallet writes large amounts: the shop's suffixes, or scientific notation when the
// player chose it (the board's option "useScientific" stores the choice).

struct NumberStyle {
    // The choice of the current runtime.
    static bool& Scientific();
};
