#pragma once
// Seconds played: every broadcast frame adds the engine's scaled frame time, so play counts
// from the first valid scene on, only while frames run, and not while the time scale is 0. The
// engine caps one frame's scaled time (engine::Time::MaximumDeltaTime), so a frame that carries
// a long stretch in the background adds at most that cap.

#include <string_view>

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/time/TimeSpan.h"
#include "framework/playerstats/IPlayerStat.h"

namespace Vorn::Save {
class SaveValueDouble;
}

namespace Vorn::PlayerStats {

class PlayerStatTimePlayed : public engine::Reflected, public IPlayerStat {
    VORN_CLASS(PlayerStatTimePlayed, engine::Reflected)

public:
    static constexpr std::string_view SaveKey = "PlayerStatTimePlayedSaveKey";

    // Bound by the save registry at load; the statistic never assigns it.
    static Save::SaveValueDouble*& savedTimePlayed();

    // 0 before the registry has bound the value.
    static double TotalSecondsPlayed();
    static engine::TimeSpan GetTimePlayed();
    static void ManuallySetTimePlayed(double seconds);

    void InitializePlayerStat() override;

private:
    static void AddFrameTime();

    engine::EventHandle frameHandle;
};

}  // namespace Vorn::PlayerStats
