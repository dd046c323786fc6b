/*
 * Enters the game's classes in the engine's type registry by passing that one registry to each
 * area's own registration function in turn. PathHelper and its singleton template are the
 * exception and are registered directly.
 */
#include "game/scene/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/BoardTypes.h"
#include "game/board/MergingTypes.h"
#include "game/board/rigs/RigTypes.h"
#include "game/board/visuals/ItemTypes.h"
#include "game/board/wallet/WalletTypes.h"
#include "game/core/PathHelper.h"
#include "game/localisation/LocalisationTypes.h"
#include "game/notifications/NotificationTypes.h"
#include "game/progression/AchievementTypes.h"
#include "game/progression/BonusTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/progression/RewardServiceTypes.h"
#include "game/progression/SoulGemShopTypes.h"
#include "game/progression/StatTrackerTypes.h"
#include "game/save/SaveBridgeTypes.h"
#include "game/screens/ScreenTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    // The Singleton instantiation is described by its template and argument instead of a name, and
    // goes in ahead of PathHelper itself.
    registry.Class<Singleton<PathHelper>>().Of<Singleton, PathHelper>();
    registry.Class<PathHelper>("PathHelper");
    // A new area needs its call added here; including its header alone registers nothing.
    RegisterLocalisationTypes(registry);
    RegisterScreenTypes(registry);
    RegisterSaveBridgeTypes(registry);
    RegisterStatTrackerTypes(registry);
    RegisterAchievementTypes(registry);
    RegisterWalletTypes(registry);
    RegisterItemTypes(registry);
    RegisterBoardTypes(registry);
    RegisterRigTypes(registry);
    RegisterProgressionTypes(registry);
    RegisterBonusTypes(registry);
    RegisterNotificationTypes(registry);
    RegisterSoulGemShopTypes(registry);
    RegisterRewardServiceTypes(registry);
    RegisterMergingTypes(registry);
}
