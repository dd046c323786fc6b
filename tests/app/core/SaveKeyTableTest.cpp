// The stored keys are a contract with every installed game: each marked save value of the
// program must stand in this table with its owner, kind and binding, and every row whose owner
// the program has must be marked. Classes not written yet simply have no rows checked.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/core/ProgramLists.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"

namespace {

struct KeyRow {
    std::string owner;
    std::string key;
    std::string kind;
    bool isStatic = false;

    auto operator<=>(const KeyRow&) const = default;
};

const char* const Int = "SaveValueInt";
const char* const Bool = "SaveValueBool";
const char* const Double = "SaveValueDouble";
const char* const String = "SaveValueString";
const char* const IntMap = "SaveValueIntDictionary";
const char* const DoubleMap = "SaveValueDoubleDictionary";
const char* const StringMap = "SaveValueStringDictionary";
const char* const StringList = "SaveValueListString";
const char* const DateTime = "SaveValueDateTime";

const std::vector<KeyRow>& KeyTable() {
    static const std::vector<KeyRow> rows = {
        {"AchievementController", "AchievementControllerTiers", IntMap},
        {"AutoMerger", "AutoMergerTime", String},
        {"BonusManager", "BonusManagerFillCooldown", String},
        {"BonusManager", "BonusManagerDoubleTime", String},
        {"BoostController", "BoostControllerSuperCooldown", IntMap},
        {"CheatCodes", "CheatCodesUsed", String},
        {"CurrencyController", "CurrencyControllerNewUser", Int},
        {"CurrencyController", "CurrencyControllerOldCurrencyData", String},
        {"CurrencyController", "CurrencyControllerTotalEver", Double},
        {"CurrencyController", "CurrencyControllerNewCurrencyData", DoubleMap},
        {"DailyReward", "DailyRewardLastClaim", Int},
        {"DailyReward", "DailyRewardClaimTime", String},
        {"PersistentSaveLoad", "PersistentSaveLoadNewUser", Int},
        {"EpicUpgradeController", "EpicUpgradeControllerStarterEnd", String},
        {"InGameNotifications", "InGameNotificationsUsedNotifications", String},
        {"InGameNotifications", "InGameNotificationsNotificationBar", String},
        {"LuckyBoxManager", "LuckyBoxManagerBoxQueue", String},
        {"MergeManager", "MergeManagerShopGoldPerSecond", DoubleMap},
        {"MergeManager", "MergeManagerOptionData", IntMap},
        {"MergeManager", "MergeManagerHighestShopItem", IntMap},
        {"MergeManager", "MergeManagerHighestShopItemThisRound", IntMap},
        {"MergeManager", "MergeManagerShopUnlocked", IntMap},
        {"MergeManager", "MergeManagerHighestShopEver", Int},
        {"MergeManager", "MergeManagerNeedsReset", Int},
        {"MergeManager", "MergeManagerGlobalMult", Int},
        {"MergeManager", "MergeManagerMaxOffline", Int},
        {"MergeManager", "MergeManagerLastShop", Int},
        {"MergeManager", "MergeManagerLastTrackedDay", Int},
        {"MergeManager", "MergeManagerFirstOpen", String},
        {"MergeManager", "MergeManagerTimeLeft", String},
        {"MergeManager", "MergeManagerShopsSlotLevels", StringMap},
        {"MergeManager", "MergeManagerShopData", StringMap},
        {"MergeManager", "MergeManagerShopsRunes", StringMap},
        {"MergeManager", "MergeManagerShopsLockedSlots", StringMap},
        {"MergeManager", "MergeManagerShopsTimeLeft", StringMap},
        {"MergeManager", "MergeManagerLockLowQuality", Bool},
        {"NewItemDisplay", "NewItemDisplayHasPesteredReview", Bool},
        {"RuneManager", "RuneManagerInventory", String},
        {"SoulGemMenu", "SoulGemMenuLeaveRunes", Int},
        {"SoulGemShop", "SoulGemShopUpgrades", IntMap},
        {"StatTracker", "StatTrackerStats", StringMap},
        {"UpgradeController", "UpgradeControllerUpgradeLevels", IntMap},
        {"UpgradeController", "UpgradeControllerNotifications", Int},
        {"Vault", "VaultClaims", Int},
        {"Vault", "VaultGemsToday", Int},
        {"Vault", "VaultGemsInVault", Int},
        {"Vault", "VaultToday", String},
        {"Vault", "VaultClaimTime", String},
        {"Vault", "VaultTenClaimTime", String},
        {"Vault", "VaultAllowClaimWithAd", Bool},
        {"VaultBonus", "VaultBonusHasClaimed", Bool},
        {"VaultBonus", "VaultBonusCountToNext", Int},
        {"GDPRManager", "GDPRHasGivenConsentSaveKey", Bool, true},
        {"AppTracking", "AppTrackingHasRequestedAuthorization", Bool, true},
        {"PlayerStatStartDate", "PlayerStatDateStartSaveKey", DateTime, true},
        {"PlayerStatTimePlayed", "PlayerStatTimePlayedSaveKey", Double, true},
        {"LocalNotificationManager", "LocalNotificationManagerDisableNotifications", Bool, true},
        {"LocalNotificationServicesMobileAndroid", "SaveAndroidNotificationsHasRequestedPermission", Bool, true},
        {"HapticManager", "HapticManagerHapticEnabled", Bool, true},
        {"AnalyticsManager", "OneTimeUserPropertiesSet", StringList, true},
        {"UserBasePropertiesHandler", "SetInitialUserProperties", Bool, true},
        {"UserBasePropertiesHandler", "PropertiesDaysSinceFirstPlay", Int, true},
        {"AttributionManager", "SavedAttributionManagerHasSentAttributionkfopeakfpoae", Bool, true},
        {"ExampleCloudSavePlayerScore", "CloudPlayerScoreSaveKey", Int},
    };
    return rows;
}

// The framework's sample components: marked, but never holding data in the game.
bool IsSample(const engine::TypeInfo& type) { return type.FullName().find(".Example") != std::string::npos; }

std::vector<KeyRow> MarkedFieldsOfTheProgram(std::set<std::string>& owners) {
    std::vector<KeyRow> found;
    for (const engine::TypeInfo* type : app::ProgramTypes()->Types()) {
        owners.insert(type->Name());
        if (IsSample(*type) && type->Name() != "ExampleCloudSavePlayerScore") continue;
        for (const engine::MemberInfo& member : type->Members()) {
            const auto* attribute = member.GetAttribute<Vorn::Save::ManagedSaveValueAttribute>();
            if (!member.IsField() || !attribute || !member.MemberType()) continue;
            found.push_back({type->Name(), attribute->SaveKey, member.MemberType()->Name(), member.IsStatic()});
        }
    }
    return found;
}

TEST(SaveKeyTableTest, EveryMarkedValueOfTheProgramIsInTheKeyTableAndNoRowOfAWrittenOwnerIsMissing) {
    std::set<std::string> owners;
    const std::vector<KeyRow> found = MarkedFieldsOfTheProgram(owners);
    const std::set<KeyRow> table(KeyTable().begin(), KeyTable().end());
    for (const KeyRow& row : found)
        EXPECT_TRUE(table.count(row)) << row.owner << " marks " << row.key << " as " << row.kind
                                      << (row.isStatic ? " (static)" : "") << ", which the key table does not hold";

    const std::set<KeyRow> marked(found.begin(), found.end());
    for (const KeyRow& row : KeyTable()) {
        if (!owners.count(row.owner)) continue;
        EXPECT_TRUE(marked.count(row)) << row.owner << " does not mark " << row.key << " as " << row.kind;
    }
}

}  // namespace
