#include "engine/scene/GameObject.h"
#include "game/progression/StatTracker.h"
#include "game/scene/GameSceneParts.h"

void BuildStatistics(GameSceneParts& /*parts*/) {
    auto* stats = engine::GameObject::Create("StatTracker")->AddComponent<StatTracker>();
    stats->allIDs = {"gold",    "gemsEarned", "gemsSpent",   "goldSpent", "timePlayed", "merges",
                     "upgrades", "boosts",    "superBoosts", "luckyBox",  "prestige"};
}
