#pragma once
// What a gem-store item gives, as its tuning row names it; the game scene wires Apply to the
// item's OnPurchase. The board does the granting; a lucky box, whose tier is the amount, is shown
// by the lucky boxes.

#include <array>
#include <string_view>

struct EpicUpgradeGrant {
    enum class Kind { HoursOfIncome = 0, GlobalMultiplier, OfflineHours, LuckyBox };
    static constexpr std::array<std::string_view, 4> KindNames{"hoursOfIncome", "globalMultiplier", "offlineHours",
                                                               "luckyBox"};

    Kind kind = Kind::HoursOfIncome;
    int amount = 0;

    // Nothing without a board (a lucky box: without the lucky boxes).
    void Apply() const;
};
