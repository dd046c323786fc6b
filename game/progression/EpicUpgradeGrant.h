#pragma once
// What a gem-store item gives, as its tuning row names it; the game scene wires Apply to the
// item's OnPurchase. The board does the granting.

#include <array>
#include <string_view>

struct EpicUpgradeGrant {
    enum class Kind { HoursOfIncome = 0, GlobalMultiplier, OfflineHours };
    static constexpr std::array<std::string_view, 3> KindNames{"hoursOfIncome", "globalMultiplier", "offlineHours"};

    Kind kind = Kind::HoursOfIncome;
    int amount = 0;

    // Nothing without a board.
    void Apply() const;
};
