/*
 * Tracks the frames just after a scene load, so that callers can ignore the long frame time a load
 * causes, and converts between calendar and Unix time. The tracking is driven by two
 * subscriptions: a scene load raises a flag, and the late-frame event counts until it drops the
 * flag. Both work on state held by the current runtime. Initialize has to run first; until then
 * the flag stays down and frame times pass through unchanged. The time conversions need no such
 * preparation.
 */
#include "framework/helper/TimeHelper.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "framework/general/BehaviourEventBroadcaster.h"

namespace Vorn::Helper {

namespace {

struct TimeHelperState {
    bool isLikelyInDeltaTimeIncreaseFromSceneLoad = false;
    int updatesSinceSceneLoad = 0;
    engine::EventHandle sceneLoaded;
    engine::EventHandle lateFrame;
};

TimeHelperState& State() { return engine::Runtime::Current().State<TimeHelperState>(); }

// A load during an earlier load's recovery starts the count again, so the flag stays up for the
// full span after the latest one.
void OnSceneLoaded() {
    TimeHelperState& state = State();
    state.isLikelyInDeltaTimeIncreaseFromSceneLoad = true;
    state.updatesSinceSceneLoad = 0;
}

// Keeps the flag up for the load's frame and the two after it.
void OnLateFrame() {
    TimeHelperState& state = State();
    if (!state.isLikelyInDeltaTimeIncreaseFromSceneLoad) return;
    // The flag drops one late frame after the count reaches its limit. With a limit of 2 the
    // load's own frame makes it 1, the next makes it 2, and the one after that lowers the flag.
    if (state.updatesSinceSceneLoad < TimeHelper::TotalFrameDeltaTimeRecoveryFromSceneLoad)
        ++state.updatesSinceSceneLoad;
    else
        state.isLikelyInDeltaTimeIncreaseFromSceneLoad = false;
}

}  // namespace

void TimeHelper::Initialize() {
    TimeHelperState& state = State();
    // A repeated call does nothing. A second late-frame subscription would count each frame twice
    // and end the recovery early.
    if (state.sceneLoaded.IsActive()) return;
    state.sceneLoaded =
        engine::SceneManager::SceneLoaded().Subscribe([](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
    state.lateFrame = General::BehaviourEventBroadcaster::LateFrameAction().Subscribe(&OnLateFrame);
}

bool TimeHelper::IsLikelyInDeltaTimeIncreaseFromSceneLoad() { return State().isLikelyInDeltaTimeIncreaseFromSceneLoad; }

int TimeHelper::UpdatesSinceSceneLoad() { return State().updatesSinceSceneLoad; }

float TimeHelper::GetDeltaTimeButIgnoreIncreasedTimeFromSceneLoad(bool useUnscaledTime) {
    float delta = useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // The flag alone is not enough: a frame at or below the threshold keeps its real time even
    // during recovery, so motion stops only for the long ones.
    if (IsLikelyInDeltaTimeIncreaseFromSceneLoad() && delta > LoadSpikeThreshold) return 0;
    return delta;
}

bool TimeHelper::GetIsInBetween(engine::DateTime dateTime, engine::TimeSpan start, engine::TimeSpan end) {
    engine::TimeSpan timeOfDay = dateTime.TimeOfDay();
    // Both ends count as inside. A start after the end means a span over midnight: from 22:00 to
    // 06:00, 23:00 passes the first test below and 05:00 the second, while 12:00 fails both. Equal
    // ends also go that way and accept every time of day.
    if (start < end) return start <= timeOfDay && timeOfDay <= end;
    return timeOfDay >= start || timeOfDay <= end;
}

std::int64_t TimeHelper::ConvertToUnixTime(engine::DateTime dateTime) {
    // Integer division drops the fraction towards zero, so half a second before the epoch gives 0,
    // just as half a second after it does.
    return (dateTime - UnixEpochDateTime()).Ticks() / engine::TimeSpan::TicksPerSecond;
}

std::int64_t TimeHelper::GetCurrentUnixTime() { return ConvertToUnixTime(engine::Clock::UtcNow()); }

engine::DateTime TimeHelper::GetDateTimeFromUnixTime(std::int64_t seconds) {
    // The limits come from the same conversion. As it rounds towards the epoch, both stay inside
    // the calendar, and a number between them can be multiplied into ticks and added below without
    // leaving it.
    const std::int64_t earliest = ConvertToUnixTime(engine::DateTime::MinValue());
    const std::int64_t latest = ConvertToUnixTime(engine::DateTime::MaxValue());
    if (seconds < earliest || seconds > latest) {
        engine::Log::Error("TimeHelper: unix time " + std::to_string(seconds) + " is outside the calendar");
        // An out-of-range number is logged and clamped to the nearer end of the calendar, so
        // callers get a valid date in either case.
        return seconds < earliest ? engine::DateTime::MinValue() : engine::DateTime::MaxValue();
    }
    return UnixEpochDateTime().AddTicks(seconds * engine::TimeSpan::TicksPerSecond);
}

}  // namespace Vorn::Helper
