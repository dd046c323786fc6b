#pragma once
// Finds every IPlayerStat of the program at load, starts each in discovery order and keys it
// by its concrete type:
//
//   int sessions = PlayerStatsManager::GetPlayerStat<PlayerStatTotalSessions>().TotalSessions();

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/reflection/TypeInfo.h"
#include "framework/playerstats/IPlayerStat.h"
#include "framework/serialization/OrderedMap.h"

namespace Vorn::PlayerStats {

class PlayerStatsManager {
public:
    PlayerStatsManager() = delete;

    using PlayerStatList = std::vector<std::unique_ptr<IPlayerStat>>;
    using PlayerStatTypeLookup = OrderedMap<const engine::TypeInfo*, IPlayerStat*>;

    static bool IsInitialized();
    static const PlayerStatList& PlayerStats();
    static const PlayerStatTypeLookup& PlayerStatLookup();

    // Load initialiser; runs once. A statistic that throws while starting leaves the manager
    // uninitialised, with none of the statistics kept.
    static void Initialize();

    // Initialises the manager when needed. Throws std::out_of_range for a type that is not a
    // registered statistic.
    template <class T>
    static T& GetPlayerStat() {
        return static_cast<T&>(Find(engine::TypeOf<T>()));
    }

private:
    static IPlayerStat& Find(const engine::TypeInfo& statType);
};

}  // namespace Vorn::PlayerStats
