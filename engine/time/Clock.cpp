/*
 * Serves wall, local and monotonic time from one replaceable source kept in the current runtime's
 * state. Installing a source records its local time and monotonic reading; the resistant clock
 * adds elapsed monotonic time to that record, while the other clocks ask the source on each call.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The device's clocks; the wall clock may be set ahead, as a player who changes the device's
// date does.
class SystemClock final : public ClockSource {
public:
    explicit SystemClock(TimeSpan ahead = TimeSpan::Zero()) : ahead(ahead) {}

    DateTime UtcNow() override {
        auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
        return DateTime::UnixEpoch().AddTicks(sinceEpoch.count()) + ahead;
    }

    TimeSpan LocalOffset() override {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        if (!localtime_r(&now, &local)) return TimeSpan::Zero();
        return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
    }

    TimeSpan Monotonic() override {
        return TimeSpan(std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count());
    }

private:
    TimeSpan ahead;
};

struct ClockState {
    std::shared_ptr<ClockSource> source;
    DateTime localAtStart;
    TimeSpan monotonicAtStart;

    ClockState() { Start(std::make_shared<SystemClock>()); }

    // Both baselines are retaken together because monotonic readings of two sources cannot be
    // compared. The source must not be null: it is read at once.
    void Start(std::shared_ptr<ClockSource> newSource) {
        source = std::move(newSource);
        localAtStart = source->UtcNow() + source->LocalOffset();
        monotonicAtStart = source->Monotonic();
    }
};

ClockState& State() { return Runtime::Current().State<ClockState>(); }

}  // namespace

DateTime Clock::Now() { return UtcNow() + LocalOffset(); }

DateTime Clock::UtcNow() { return State().source->UtcNow(); }

TimeSpan Clock::LocalOffset() { return State().source->LocalOffset(); }

// Started at 10:00, this gives 10:30 after 30 monotonic minutes, even if the wall clock was set to
// 18:00 meanwhile. The local offset stays the one read at the start.
DateTime Clock::ResistantNow() { return State().localAtStart + SinceStart(); }

TimeSpan Clock::SinceStart() {
    auto& state = State();
    return state.source->Monotonic() - state.monotonicAtStart;
}

void Clock::SetSource(std::shared_ptr<ClockSource> source) { State().Start(std::move(source)); }

// Only the wall clock is shifted, but ResistantNow restarts from the shifted time and SinceStart
// from zero.
void Clock::StartDeviceClockAhead(TimeSpan ahead) { SetSource(std::make_shared<SystemClock>(ahead)); }

}  // namespace engine
