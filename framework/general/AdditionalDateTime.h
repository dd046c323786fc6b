#pragma once
// A UTC clock that the player cannot move: the UTC time at start-up plus the real time since,
// and the ISO-8601 week number of the double-gold weekend.

#include "engine/time/DateTime.h"

class AdditionalDateTime {
public:
    // 1 to 53; weeks start on Monday and week 1 holds the year's first Thursday.
    static int GetWeek(engine::DateTime dateTime);

    static engine::DateTime UtcNow();
    // UtcNow in the device's current time zone.
    static engine::DateTime Now();
    // UtcNow; the date it is asked of does not matter.
    static engine::DateTime RealUtcNow(engine::DateTime ignored);

    // Takes the start time from the clock-change-resistant source instead of the wall clock.
    static void InitializeTime();
    // The UTC time at start-up; taken from the device's wall clock at first use.
    static engine::DateTime UtcStartTime();
};
