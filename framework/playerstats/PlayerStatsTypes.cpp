#include "framework/playerstats/PlayerStatsTypes.h"

#include <string>

#include "engine/reflection/TypeRegistry.h"
#include "framework/playerstats/PlayerStatStartDate.h"
#include "framework/playerstats/PlayerStatTimePlayed.h"
#include "framework/playerstats/PlayerStatTotalSessions.h"
#include "framework/playerstats/PlayerStatsManager.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveCategoryAttribute.h"
#include "framework/save/SaveValueDateTime.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::PlayerStats {

namespace {

Save::SaveCategoryAttribute Category() { return Save::SaveCategoryAttribute("PlayerStats"); }

Save::ManagedSaveValueAttribute Managed(std::string_view saveKey) {
    return Save::ManagedSaveValueAttribute(std::string(saveKey));
}

}  // namespace

// The manager is static, so abstract: the registry lists it for its static members only.
void RegisterPlayerStatsTypes(engine::TypeRegistry& registry) {
    registry.Interface<IPlayerStat>("Vorn.PlayerStats.IPlayerStat");
    registry.Class<PlayerStatsManager>("Vorn.PlayerStats.PlayerStatsManager").Abstract();
    registry.Class<PlayerStatStartDate>("Vorn.PlayerStats.PlayerStatStartDate")
        .Implements<IPlayerStat>()
        .Attr(Category())
        .StaticField("SavedDateStart", &PlayerStatStartDate::SavedDateStart)
        .Attr(Managed(PlayerStatStartDate::SaveKey));
    registry.Class<PlayerStatTimePlayed>("Vorn.PlayerStats.PlayerStatTimePlayed")
        .Implements<IPlayerStat>()
        .Attr(Category())
        .StaticField("savedTimePlayed", &PlayerStatTimePlayed::savedTimePlayed)
        .Attr(Managed(PlayerStatTimePlayed::SaveKey));
    registry.Class<PlayerStatTotalSessions>("Vorn.PlayerStats.PlayerStatTotalSessions").Implements<IPlayerStat>();
}

}  // namespace Vorn::PlayerStats
