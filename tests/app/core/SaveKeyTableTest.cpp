// The stored keys are a contract with every installed game: each marked save value of the
// program must stand in this table with its owner, field, kind and binding, and every row whose owner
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

// One stored value as both the table and the program describe it. The owner is part of the row
// because field names repeat between classes: CurrencyController and PersistentSaveLoad each have
// an Int field called saveNewUser, under different keys.
struct KeyRow {
    std::string owner;
    std::string key;
    std::string field;
    std::string kind;
    // Rows for instance fields leave this out and get false; rows for static fields end with true.
    bool isStatic = false;

    // Gives the ordering that std::set needs, and equality with it, over all five members in the
    // order declared. Two rows match only if every part agrees, so a field that keeps its key but
    // changes from Int to Bool no longer matches its row.
    auto operator<=>(const KeyRow&) const = default;
};

// These names are compared as text with the registered name of the member's type, so they have to
// be spelled exactly as the type registry gives them. Renaming a save value type means changing
// its name here as well.
const char* const Int = "SaveValueInt";
const char* const Bool = "SaveValueBool";
const char* const Double = "SaveValueDouble";
const char* const String = "SaveValueString";
const char* const IntMap = "SaveValueIntDictionary";
const char* const DoubleMap = "SaveValueDoubleDictionary";
const char* const StringMap = "SaveValueStringDictionary";
const char* const StringList = "SaveValueListString";
const char* const DateTime = "SaveValueDateTime";

// The expected rows, in the member order of KeyRow: owner, key, field, kind and, for static
// fields, true. An edit to a key here accepts that values stored under the old key are no longer
// found under the new one, so a failing test is not by itself a reason to change a row.
const std::vector<KeyRow>& KeyTable() {
    // Built at the first call and kept from then on. Callers rely on getting the same vector each
    // time, since the test takes begin() and end() from two separate calls.
    static const std::vector<KeyRow> rows = {
        {"AchievementController", "AchievementControllerTiers", "saveAchievements", IntMap},
        {"AutoMerger", "AutoMergerTime", "saveMergeTime", String},
        {"BonusManager", "BonusManagerFillCooldown", "saveFillCooldown", String},
        {"BonusManager", "BonusManagerDoubleTime", "saveDoubleTime", String},
        {"BoostController", "BoostControllerSuperCooldown", "saveSuperCooldown", IntMap},
        {"CheatCodes", "CheatCodesUsed", "saveUsedCodes", String},
        {"CurrencyController", "CurrencyControllerNewUser", "saveNewUser", Int},
        {"CurrencyController", "CurrencyControllerOldCurrencyData", "saveCurrencyData", String},
        {"CurrencyController", "CurrencyControllerTotalEver", "saveTotalCurrencyEver", Double},
        {"CurrencyController", "CurrencyControllerNewCurrencyData", "saveCurrencyMigrated", DoubleMap},
        {"DailyReward", "DailyRewardLastClaim", "saveLastClaim", Int},
        {"DailyReward", "DailyRewardClaimTime", "saveClaimTime", String},
        {"PersistentSaveLoad", "PersistentSaveLoadNewUser", "saveNewUser", Int},
        {"EpicUpgradeController", "EpicUpgradeControllerStarterEnd", "saveStarterEnd", String},
        {"InGameNotifications", "InGameNotificationsUsedNotifications", "saveUsedNotifications", String},
        {"InGameNotifications", "InGameNotificationsNotificationBar", "saveNotificationBar", String},
        {"LuckyBoxManager", "LuckyBoxManagerBoxQueue", "saveBoxQueue", String},
        {"MergeManager", "MergeManagerShopGoldPerSecond", "saveShopGps", DoubleMap},
        {"MergeManager", "MergeManagerOptionData", "saveOptionData", IntMap},
        {"MergeManager", "MergeManagerHighestShopItem", "saveHighestShopItem", IntMap},
        {"MergeManager", "MergeManagerHighestShopItemThisRound", "saveHighestShopItemThisRound", IntMap},
        {"MergeManager", "MergeManagerShopUnlocked", "saveShopUnlocked", IntMap},
        {"MergeManager", "MergeManagerHighestShopEver", "saveHighestShopEver", Int},
        {"MergeManager", "MergeManagerNeedsReset", "saveNeedsReset", Int},
        {"MergeManager", "MergeManagerGlobalMult", "saveGlobalMult", Int},
        {"MergeManager", "MergeManagerMaxOffline", "saveMaxOffline", Int},
        {"MergeManager", "MergeManagerLastShop", "saveLastShop", Int},
        {"MergeManager", "MergeManagerLastTrackedDay", "saveLastTrackedDay", Int},
        {"MergeManager", "MergeManagerFirstOpen", "saveFirstOpen", String},
        {"MergeManager", "MergeManagerTimeLeft", "saveTimeLeft", String},
        {"MergeManager", "MergeManagerShopsSlotLevels", "saveShopsSlotLevels", StringMap},
        {"MergeManager", "MergeManagerShopData", "saveShopData", StringMap},
        {"MergeManager", "MergeManagerShopsRunes", "saveShopsRunes", StringMap},
        {"MergeManager", "MergeManagerShopsLockedSlots", "saveShopsLockedSlots", StringMap},
        {"MergeManager", "MergeManagerShopsTimeLeft", "saveShopsTimeLeft", StringMap},
        {"MergeManager", "MergeManagerLockLowQuality", "saveLockedLowQuality", Bool},
        {"NewItemDisplay", "NewItemDisplayHasPesteredReview", "saveHasPestered", Bool},
        {"RuneManager", "RuneManagerInventory", "saveRuneInventory", String},
        {"SoulGemMenu", "SoulGemMenuLeaveRunes", "saveLeaveRunes", Int},
        {"SoulGemShop", "SoulGemShopUpgrades", "saveSoulUpgrades", IntMap},
        {"StatTracker", "StatTrackerStats", "saveStats", StringMap},
        {"UpgradeController", "UpgradeControllerUpgradeLevels", "saveUpgradeLevels", IntMap},
        {"UpgradeController", "UpgradeControllerNotifications", "saveUpgradeNotifications", Int},
        {"Vault", "VaultClaims", "saveVaultClaims", Int},
        {"Vault", "VaultGemsToday", "saveGemsToday", Int},
        {"Vault", "VaultGemsInVault", "saveGemsInVault", Int},
        {"Vault", "VaultToday", "saveToday", String},
        {"Vault", "VaultClaimTime", "saveClaimTime", String},
        {"Vault", "VaultTenClaimTime", "saveTenClaimTime", String},
        {"Vault", "VaultAllowClaimWithAd", "saveAllowClaimWithAd", Bool},
        {"VaultBonus", "VaultBonusHasClaimed", "saveHasClaimed", Bool},
        {"VaultBonus", "VaultBonusCountToNext", "saveCountToNext", Int},
        {"GDPRManager", "GDPRHasGivenConsentSaveKey", "SavedHasGivenConsent", Bool, true},
        {"AppTracking", "AppTrackingHasRequestedAuthorization", "SavedHasRequestedAuthorization", Bool, true},
        {"PlayerStatStartDate", "PlayerStatDateStartSaveKey", "SavedDateStart", DateTime, true},
        {"PlayerStatTimePlayed", "PlayerStatTimePlayedSaveKey", "savedTimePlayed", Double, true},
        {"LocalNotificationManager", "LocalNotificationManagerDisableNotifications", "SavedDisableNotifications", Bool,
         true},
        {"LocalNotificationServicesMobileAndroid", "SaveAndroidNotificationsHasRequestedPermission",
         "HasRequestedPermission", Bool, true},
        {"HapticManager", "HapticManagerHapticEnabled", "SavedHapticEnabled", Bool, true},
        {"AnalyticsManager", "OneTimeUserPropertiesSet", "SavedOneTimerUserPropertiesSet", StringList, true},
        {"UserBasePropertiesHandler", "SetInitialUserProperties", "SavedHasSetInitialUserProperties", Bool, true},
        {"UserBasePropertiesHandler", "PropertiesDaysSinceFirstPlay", "SavedDaysSinceFirstPlay", Int, true},
        {"AttributionManager", "SavedAttributionManagerHasSentAttributionkfopeakfpoae", "SavedHasSentAttribution", Bool,
         true},
        {"ExampleCloudSavePlayerScore", "CloudPlayerScoreSaveKey", "saveValueScore", Int},
    };
    return rows;
}

// The framework's sample components: marked, but never holding data in the game.
bool IsSample(const engine::TypeInfo& type) { return type.FullName().find(".Example") != std::string::npos; }

// Walks the registered types and turns each marked field into a row that can be compared with the
// table. The names of the types go into the owners set on the way, which later tells a class that
// lost a mark from a class that does not exist.
std::vector<KeyRow> MarkedFieldsOfTheProgram(std::set<std::string>& owners) {
    std::vector<KeyRow> found;
    for (const engine::TypeInfo* type : app::ProgramTypes()->Types()) {
        // Recorded before any filtering, so a class whose marks have all been removed still counts
        // as present and its table rows are reported as unmarked.
        owners.insert(type->Name());
        // This one sample has a row in the table. Were it skipped with the others, its name would
        // still be among the owners and its row would be reported as missing.
        if (IsSample(*type) && type->Name() != "ExampleCloudSavePlayerScore") continue;
        for (const engine::MemberInfo& member : type->Members()) {
            const auto* attribute = member.GetAttribute<Vorn::Save::ManagedSaveValueAttribute>();
            // A member counts only if it is a field, carries the save attribute and has a known
            // type; the type's name is read just below, so a null type must not get past this
            // line.
            if (!member.IsField() || !attribute || !member.MemberType()) continue;
            // The values must follow the member order of KeyRow. The first four are all text, so
            // two of them swapped would still compile and then match no row.
            found.push_back(
                {type->Name(), attribute->SaveKey, member.Name(), member.MemberType()->Name(), member.IsStatic()});
        }
    }
    return found;
}

// Compares the two lists in both directions. A value with a changed key usually fails twice: the
// new row is not in the table, and the old row is no longer marked.
TEST(SaveKeyTableTest, EveryMarkedValueIsInTheTableAndNoRowOfAWrittenOwnerIsMissing) {
    std::set<std::string> owners;
    const std::vector<KeyRow> found = MarkedFieldsOfTheProgram(owners);
    // A set makes each lookup a comparison of whole rows; the order in which the table is written
    // has no effect.
    const std::set<KeyRow> table(KeyTable().begin(), KeyTable().end());
    // Expectations are used here, not assertions, so one run lists every mismatch and not just the
    // first.
    for (const KeyRow& row : found)
        EXPECT_TRUE(table.count(row)) << row.owner << " marks " << row.key << " as " << row.kind << " in " << row.field
                                      << (row.isStatic ? " (static)" : "") << ", which the key table does not hold";

    const std::set<KeyRow> marked(found.begin(), found.end());
    for (const KeyRow& row : KeyTable()) {
        // A row is held against the program only when its owner is registered. Renaming a class
        // therefore skips its old rows here, but the loop above still fails, because the marks
        // under the new owner name match no row.
        if (!owners.count(row.owner)) continue;
        EXPECT_TRUE(marked.count(row)) << row.owner << " does not mark " << row.key << " as " << row.kind << " in "
                                       << row.field;
    }
}

}  // namespace
