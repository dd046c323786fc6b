#pragma once
// What one choice of a gift grants, from a closed table of kinds named in the gifts' tuning: gold,
// gems, and the gem store's grants (hours of income, the global multiplier, offline hours).

#include <array>
#include <string>
#include <string_view>

struct GiftGrant {
    enum class Kind { Gold = 0, Gems, HoursOfIncome, GlobalMultiplier, OfflineHours };
    static constexpr std::array<std::string_view, 5> KindNames{"gold", "gems", "hoursOfIncome", "globalMultiplier",
                                                               "offlineHours"};

    Kind kind = Kind::Gems;
    int amount = 0;

    // The amount text of the gift screen: minutes of income ("60mins") for hours of income,
    // otherwise the amount itself.
    std::string Format() const;
    // Nothing without the wallet or the board it adds to.
    void Apply() const;
};
