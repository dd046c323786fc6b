#pragma once
// One lifetime statistic of the player, a plug-in that PlayerStatsManager finds and starts.

namespace Vorn::PlayerStats {

class IPlayerStat {
public:
    virtual ~IPlayerStat() = default;
    // Wires the statistic; its value lives in a save value.
    virtual void InitializePlayerStat() = 0;
};

}  // namespace Vorn::PlayerStats
