#pragma once
// Frame time that stays honest across scene loads, time-of-day windows and unix time.
//
// A scene load makes its frame and the next one or two very long; counted as they are, they
// would end every pending delay at once. From a load until the third late frame after it, a
// frame longer than LoadSpikeThreshold counts as 0.

#include <cstdint>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Vorn::Helper {

class TimeHelper {
public:
    static constexpr int TotalFrameDeltaTimeRecoveryFromSceneLoad = 2;
    static constexpr float LoadSpikeThreshold = 0.2f;
    static engine::DateTime UnixEpochDateTime() { return engine::DateTime::UnixEpoch(); }

    // Load initialiser: follows scene loads and late frames.
    static void Initialize();

    static bool IsLikelyInDeltaTimeIncreaseFromSceneLoad();
    static int UpdatesSinceSceneLoad();

    // This frame's unscaled or scaled delta; 0 for a load spike.
    static float GetDeltaTimeButIgnoreIncreasedTimeFromSceneLoad(bool useUnscaledTime);

    // Is the time of day of `dateTime` within [start, end]? When start is not before end the
    // window runs over midnight; start equal to end is the whole day.
    static bool GetIsInBetween(engine::DateTime dateTime, engine::TimeSpan start, engine::TimeSpan end);

    // Whole seconds since 1970-01-01 00:00:00, truncated toward zero. The date's zone is not
    // looked at: pass UTC.
    static std::int64_t ConvertToUnixTime(engine::DateTime dateTime);
    static std::int64_t GetCurrentUnixTime();
    // Outside the calendar's range gives its nearest end, with an error line.
    static engine::DateTime GetDateTimeFromUnixTime(std::int64_t seconds);
};

}  // namespace Vorn::Helper
