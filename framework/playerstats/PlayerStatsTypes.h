#pragma once
// The player statistics' classes in the program's type list; the two statistics with static
// save values are marked for the save registry under the category "PlayerStats".

namespace engine {
class TypeRegistry;
}

namespace Vorn::PlayerStats {

void RegisterPlayerStatsTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::PlayerStats
