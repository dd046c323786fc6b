#include "framework/general/AdditionalDateTime.h"

#include "engine/core/Runtime.h"
#include "engine/time/Clock.h"

namespace {

// Kept as the UTC time at the clock's start, not at first use: the time since start is added
// to it, so taking "now" here would count the time before first use twice.
struct AdditionalDateTimeState {
    engine::DateTime utcStartTime = engine::Clock::UtcNow() - engine::Clock::SinceStart();
};

AdditionalDateTimeState& State() { return engine::Runtime::Current().State<AdditionalDateTimeState>(); }

}  // namespace

int AdditionalDateTime::GetWeek(engine::DateTime dateTime) {
    // The week belongs to the year of its Thursday.
    const int daysSinceMonday = (static_cast<int>(dateTime.DayOfWeek()) + 6) % 7;
    const engine::DateTime thursday = dateTime.Date().AddDays(3 - daysSinceMonday);
    return (thursday.DayOfYear() - 1) / 7 + 1;
}

engine::DateTime AdditionalDateTime::UtcNow() { return State().utcStartTime + engine::Clock::SinceStart(); }

engine::DateTime AdditionalDateTime::Now() { return UtcNow() + engine::Clock::LocalOffset(); }

engine::DateTime AdditionalDateTime::RealUtcNow(engine::DateTime) { return UtcNow(); }

void AdditionalDateTime::InitializeTime() {
    const engine::DateTime resistantUtc = engine::Clock::ResistantNow() - engine::Clock::LocalOffset();
    State().utcStartTime = resistantUtc - engine::Clock::SinceStart();
}

engine::DateTime AdditionalDateTime::UtcStartTime() { return State().utcStartTime; }
