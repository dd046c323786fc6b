#pragma once
// The gem service through which play spends gems. Smallest form: spending through the wallet,
// without the analytics resource event yet.

#include <string_view>

class GemManager {
public:
    GemManager() = delete;

    // The wallet's gems; 0 without a wallet.
    static double CurrentGems();
    // False, changing nothing, when the gems are short.
    static bool SpendGems(float gems, std::string_view sinkId, std::string_view itemType);
};
