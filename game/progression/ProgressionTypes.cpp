/*
 * Enters the progression classes in the type registry in one call. Classes with a RegisterType of
 * their own receive the registry, the others are entered by name alone.
 */
#include "game/progression/ProgressionTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/progression/DamagedSaveScreen.h"
#include "game/progression/EpicUpgradeController.h"
#include "game/progression/GiftManager.h"
#include "game/progression/LuckyBoxManager.h"
#include "game/progression/RewardSlot.h"
#include "game/progression/RuneManager.h"
#include "game/progression/RuneSelectionMenu.h"
#include "game/progression/RuneSlot.h"
#include "game/progression/UpgradeController.h"

void RegisterProgressionTypes(engine::TypeRegistry& registry) {
    UpgradeController::RegisterType(registry);
    RuneManager::RegisterType(registry);
    registry.Class<RuneSlot>("RuneSlot");
    registry.Class<RuneSelectionMenu>("RuneSelectionMenu");
    // Goes through the class because LuckyBoxManager also registers its stored queue key, which a
    // bare Class call would leave out.
    LuckyBoxManager::RegisterType(registry);
    registry.Class<RewardSlot>("RewardSlot");
    registry.Class<GiftManager>("GiftManager");
    registry.Class<DamagedSaveScreen>("DamagedSaveScreen");
    EpicUpgradeController::RegisterType(registry);
}
