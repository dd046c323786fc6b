#pragma once
// What the wallet tells the classes above it about amounts earned and spent (the statistics
// follow them). Raised before the wallet shows and stores the new balance. One set per runtime.

#include "engine/core/Event.h"

struct WalletEvents {
    engine::Event<double> gemsEarned;  // the amount
    engine::Event<double> gemsSpent;   // the amount, as a positive number (0 for a change of 0)
    engine::Event<double> goldEarned;  // the gold earned ever, this payment included
    engine::Event<double> goldSpent;   // the amount, as a positive number (0 for a change of 0)

    // The events of the current runtime.
    static WalletEvents& Current();
};
