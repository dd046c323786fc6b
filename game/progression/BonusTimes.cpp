/*
 * Works out the bonuses' times from the arguments alone: the caller passes in the current time, so
 * one moment serves a whole step.
 */
#include "game/progression/BonusTimes.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/board/BoardRecords.h"

engine::DateTime BonusTimes::LongPast(engine::DateTime now) { return now - engine::TimeSpan::FromHours(1); }

engine::DateTime BonusTimes::ReadEnd(std::string_view text, engine::DateTime now, engine::TimeSpan longest,
                                     std::string_view what) {
    // LongPast doubles as the fallback, so a missing end needs no separate case.
    const engine::DateTime end = BoardRecords::GetDateTime(text, LongPast(now));
    if (end <= now + longest) return end;
    engine::Log::Warning("BonusManager: the stored end of " + std::string(what) +
                         " lies further ahead than it can run; it counts as ended");
    return LongPast(now);
}

engine::DateTime BonusTimes::StackedDoubleEnd(engine::DateTime now, engine::DateTime end, int minutes) {
    // With 10 minutes left, a grant of 15 ends 25 minutes from now; with 50 left, the sum of 65 is
    // cut to 60.
    const engine::DateTime stacked = std::max(now, end) + engine::TimeSpan::FromMinutes(minutes);
    return std::min(stacked, now + engine::TimeSpan::FromMinutes(MaxDoubleMinutes));
}

std::string BonusTimes::Remaining(engine::TimeSpan remaining) {
    char text[8];
    // The clamps keep each part to two digits, which fits the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", std::clamp(remaining.Minutes(), 0, 59),
                  std::clamp(remaining.Seconds(), 0, 59));
    return text;
}
