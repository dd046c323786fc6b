#include "game/board/BoardTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/CenterToObject.h"
#include "game/board/MergeManager.h"
#include "game/board/Popoff.h"
#include "game/board/Pulsar.h"
#include "game/progression/UpgradeController.h"
#include "game/save/SaveValueDoubleDictionary.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/SaveValueStringDictionary.h"

namespace {

using Vorn::Save::ManagedSaveValueAttribute;

}  // namespace

void RegisterBoardTypes(engine::TypeRegistry& registry) {
    registry.Class<MergeManager>("MergeManager")
        .Field("saveLastShop", &MergeManager::saveLastShop)
        .Attr(ManagedSaveValueAttribute{"MergeManagerLastShop"})
        .Field("saveHighestShopEver", &MergeManager::saveHighestShopEver)
        .Attr(ManagedSaveValueAttribute{"MergeManagerHighestShopEver"})
        .Field("saveNeedsReset", &MergeManager::saveNeedsReset)
        .Attr(ManagedSaveValueAttribute{"MergeManagerNeedsReset"})
        .Field("saveGlobalMult", &MergeManager::saveGlobalMult)
        .Attr(ManagedSaveValueAttribute{"MergeManagerGlobalMult"})
        .Field("saveMaxOffline", &MergeManager::saveMaxOffline)
        .Attr(ManagedSaveValueAttribute{"MergeManagerMaxOffline"})
        .Field("saveLastTrackedDay", &MergeManager::saveLastTrackedDay)
        .Attr(ManagedSaveValueAttribute{"MergeManagerLastTrackedDay"})
        .Field("saveFirstOpen", &MergeManager::saveFirstOpen)
        .Attr(ManagedSaveValueAttribute{"MergeManagerFirstOpen"})
        .Field("saveTimeLeft", &MergeManager::saveTimeLeft)
        .Attr(ManagedSaveValueAttribute{"MergeManagerTimeLeft"})
        .Field("saveOptionData", &MergeManager::saveOptionData)
        .Attr(ManagedSaveValueAttribute{"MergeManagerOptionData"})
        .Field("saveLockedLowQuality", &MergeManager::saveLockedLowQuality)
        .Attr(ManagedSaveValueAttribute{"MergeManagerLockLowQuality"})
        .Field("saveShopData", &MergeManager::saveShopData)
        .Attr(ManagedSaveValueAttribute{"MergeManagerShopData"})
        .Field("saveHighestShopItem", &MergeManager::saveHighestShopItem)
        .Attr(ManagedSaveValueAttribute{"MergeManagerHighestShopItem"})
        .Field("saveHighestShopItemThisRound", &MergeManager::saveHighestShopItemThisRound)
        .Attr(ManagedSaveValueAttribute{"MergeManagerHighestShopItemThisRound"})
        .Field("saveShopGps", &MergeManager::saveShopGps)
        .Attr(ManagedSaveValueAttribute{"MergeManagerShopGoldPerSecond"})
        .Field("saveShopUnlocked", &MergeManager::saveShopUnlocked)
        .Attr(ManagedSaveValueAttribute{"MergeManagerShopUnlocked"})
        .Field("saveShopsSlotLevels", &MergeManager::saveShopsSlotLevels)
        .Attr(ManagedSaveValueAttribute{"MergeManagerShopsSlotLevels"})
        .Field("saveShopsRunes", &MergeManager::saveShopsRunes)
        .Attr(ManagedSaveValueAttribute{"MergeManagerShopsRunes"})
        .Field("saveShopsLockedSlots", &MergeManager::saveShopsLockedSlots)
        .Attr(ManagedSaveValueAttribute{"MergeManagerShopsLockedSlots"})
        .Field("saveShopsTimeLeft", &MergeManager::saveShopsTimeLeft)
        .Attr(ManagedSaveValueAttribute{"MergeManagerShopsTimeLeft"});
    registry.Class<CenterToObject>("CenterToObject")
        .Implements<engine::IBeginDragHandler>()
        .Implements<engine::IDragHandler>()
        .Implements<engine::IEndDragHandler>()
        .Implements<engine::IPointerClickHandler>()
        .Field("giftIndex", &CenterToObject::giftIndex);
    registry.Class<Pulsar>("Pulsar");
    registry.Class<Popoff>("Popoff");
    registry.Class<MultPopoff>("MultPopoff");
    registry.Class<UpgradeController>("UpgradeController")
        .Field("saveUpgradeLevels", &UpgradeController::saveUpgradeLevels)
        .Attr(ManagedSaveValueAttribute{"UpgradeControllerUpgradeLevels"})
        .Field("saveUpgradeNotifications", &UpgradeController::saveUpgradeNotifications)
        .Attr(ManagedSaveValueAttribute{"UpgradeControllerNotifications"});
}
