/*
 * Works out the cap, the gem split and the two times from its arguments alone, keeping no state
 * between calls; sums that could overflow an int are done in 64 bits.
 */
#include "game/progression/VaultRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "game/board/BoardRecords.h"

int VaultRules::DailyCap(int baseCap, int timesClaimed) {
    constexpr std::int64_t Largest = std::numeric_limits<int>::max();
    std::int64_t cap = std::max(baseCap, 0);
    // With a base of 30 and two claims the cap goes 30, 60, 120; a cap of zero or at the largest
    // int ends the loop early.
    for (int i = 0; i < timesClaimed && cap > 0 && cap < Largest; ++i) cap = std::min(cap * 2, Largest);
    return static_cast<int>(cap);
}

VaultRules::Split VaultRules::SplitGems(int earnedToday, int count, int cap) {
    if (static_cast<std::int64_t>(earnedToday) + count <= cap) return {count, 0, earnedToday + count};
    // With 25 earned, 10 found and a cap of 30, the wallet gets 5 and the vault 5; when the cap is
    // already passed, the clamp gives the wallet 0.
    const int toWallet =
        static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(cap) - earnedToday, 0, count));
    return {toWallet, count - toWallet, cap};
}

engine::DateTime VaultRules::CooldownEnd(std::string_view stored, engine::DateTime now) {
    const engine::DateTime expired = now - engine::TimeSpan::FromHours(1);
    const engine::DateTime end = BoardRecords::GetDateTime(stored, expired);
    if (end <= now + ClaimTenCooldown()) return end;
    engine::Log::Warning(
        "Vault: the stored claim-ten cooldown ends later than a whole cooldown from now; it counts as over");
    return expired;
}

engine::DateTime VaultRules::ReminderTime(engine::DateTime now, bool capReached) {
    engine::DateTime target = now.Date() + engine::TimeSpan::FromHours(ReminderHour);
    if (capReached || now.Hour() > LatestReminderHourToday) target += engine::TimeSpan::FromHours(24);
    return target;
}
