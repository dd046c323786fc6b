#pragma once
// The vault's arithmetic, without a scene: today's cap, how found gems split between the wallet
// and the vault, the claim-ten cooldown as stored, and the time of the evening reminder.

#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

struct VaultRules {
    static constexpr int ClaimAllMinimum = 30;
    static constexpr int ClaimTenAmount = 10;
    static constexpr int ReminderHour = 19;
    // Past this hour the reminder waits for tomorrow evening.
    static constexpr int LatestReminderHourToday = 17;
    static engine::TimeSpan ClaimTenCooldown() { return engine::TimeSpan::FromMinutes(15); }

    // base x 2^timesClaimed, held at the largest int instead of overflowing.
    static int DailyCap(int baseCap, int timesClaimed);

    struct Split {
        int toWallet = 0;
        int toVault = 0;
        int earnedToday = 0;
    };
    // Up to the cap goes to the wallet, the rest into the vault; never more than `count` in all.
    static Split SplitGems(int earnedToday, int count, int cap);

    // The stored end of the claim-ten cooldown; text that does not parse, or an end later than
    // now plus the full cooldown, counts as expired (one hour ago).
    static engine::DateTime CooldownEnd(std::string_view stored, engine::DateTime now);

    // Today at 19:00 local time, or tomorrow when the cap is reached or it is past 17:59.
    static engine::DateTime ReminderTime(engine::DateTime now, bool capReached);
};
