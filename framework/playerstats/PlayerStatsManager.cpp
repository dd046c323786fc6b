#include "framework/playerstats/PlayerStatsManager.h"

#include "engine/core/Runtime.h"
#include "framework/helper/AssemblyHelper.h"

namespace Vorn::PlayerStats {

namespace {

struct PlayerStatsState {
    bool isInitialized = false;
    PlayerStatsManager::PlayerStatList playerStats;
    PlayerStatsManager::PlayerStatTypeLookup playerStatLookup;
};

PlayerStatsState& State() { return engine::Runtime::Current().State<PlayerStatsState>(); }

const engine::TypeInfo& ConcreteTypeOf(const IPlayerStat& stat) {
    return dynamic_cast<const engine::Reflected&>(stat).GetType();
}

}  // namespace

bool PlayerStatsManager::IsInitialized() { return State().isInitialized; }

const PlayerStatsManager::PlayerStatList& PlayerStatsManager::PlayerStats() { return State().playerStats; }

const PlayerStatsManager::PlayerStatTypeLookup& PlayerStatsManager::PlayerStatLookup() {
    return State().playerStatLookup;
}

// The statistics are kept only once all have started, so a failed start leaves nothing wired:
// each one's subscriptions end with it.
void PlayerStatsManager::Initialize() {
    PlayerStatsState& state = State();
    if (state.isInitialized) return;
    PlayerStatList created = Helper::AssemblyHelper::CreateInstancesOf<IPlayerStat>();
    PlayerStatTypeLookup lookup;
    for (const std::unique_ptr<IPlayerStat>& stat : created) {
        stat->InitializePlayerStat();
        lookup.Set(&ConcreteTypeOf(*stat), stat.get());
    }
    state.playerStats = std::move(created);
    state.playerStatLookup = std::move(lookup);
    state.isInitialized = true;
}

IPlayerStat& PlayerStatsManager::Find(const engine::TypeInfo& statType) {
    Initialize();
    if (IPlayerStat* const* stat = State().playerStatLookup.Find(&statType)) return **stat;
    throw std::out_of_range("PlayerStatsManager: no player statistic of type " + statType.FullName());
}

}  // namespace Vorn::PlayerStats
