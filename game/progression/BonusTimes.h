#pragma once
// The time rules of the timed bonuses: stored ends read back with a bound, double income
// stacking, and the remaining time as shown ("mm:ss").

#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

class BonusTimes {
public:
    BonusTimes() = delete;

    static constexpr int FillCooldownMinutes = 10;
    static constexpr int DoubleMinutes = 15;
    // Double income grants stack up to this far ahead, so that stored ends stay bounded.
    static constexpr int MaxDoubleMinutes = 60;

    // An absent end counts as long past (an hour ago); so does one that does not parse or lies
    // further ahead than the bonus can run (the clock was moved back), with a log line naming
    // `what`.
    static engine::DateTime ReadEnd(std::string_view text, engine::DateTime now, engine::TimeSpan longest,
                                    std::string_view what);
    static engine::DateTime LongPast(engine::DateTime now);
    // `minutes` more of double income from the later of now and `end`, at most MaxDoubleMinutes
    // from now.
    static engine::DateTime StackedDoubleEnd(engine::DateTime now, engine::DateTime end, int minutes);
    // The remaining span's minutes and seconds, hours left out ("05:00" for 1 h 5 min).
    static std::string Remaining(engine::TimeSpan remaining);
};
