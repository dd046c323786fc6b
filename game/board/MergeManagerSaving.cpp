// The board's stored keys. Every key goes through the save bridge together with the save value
// that mirrors it: global keys under their own names, per-shop keys under the shop id followed
// by their suffix as entries of one dictionary per suffix. This table is the one place that
// knows which save value holds which key.
#include <string>

#include "engine/reflection/TypeRegistry.h"
#include "game/board/MergeManager.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"

namespace {

using Vorn::Save::SaveValueInt;
using Vorn::Save::SaveValueString;

// Maps the board's keys to save values and gives the rest of the manager typed access to them.
// Each row names a field, its pointer, the name it is registered under and, where there is one,
// the bridge key that callers use. RegisterType and KeptValue both read this table, so
// registration and lookup cannot drift apart. Each getter and setter hands SaveManager the full
// key together with the save value found for it. A new key that needs such a value needs a row
// here.
constexpr StoredKey<MergeManager> BoardKeys[] = {
    {"saveLastShop", &MergeManager::saveLastShop, "MergeManagerLastShop", "lastShop"},
    {"saveHighestShopEver", &MergeManager::saveHighestShopEver, "MergeManagerHighestShopEver", "highestShopEver"},
    {"saveNeedsReset", &MergeManager::saveNeedsReset, "MergeManagerNeedsReset", "NeedsReset"},
    {"saveGlobalMult", &MergeManager::saveGlobalMult, "MergeManagerGlobalMult", "globalMult"},
    {"saveMaxOffline", &MergeManager::saveMaxOffline, "MergeManagerMaxOffline", "offlineMax"},
    {"saveLastTrackedDay", &MergeManager::saveLastTrackedDay, "MergeManagerLastTrackedDay"},
    {"saveFirstOpen", &MergeManager::saveFirstOpen, "MergeManagerFirstOpen"},
    {"saveTimeLeft", &MergeManager::saveTimeLeft, "MergeManagerTimeLeft", "timeLeft"},
    {"saveOptionData", &MergeManager::saveOptionData, "MergeManagerOptionData"},
    {"saveLockedLowQuality", &MergeManager::saveLockedLowQuality, "MergeManagerLockLowQuality"},
    // Per shop: the bridge key is the suffix after the shop id.
    {"saveShopData", &MergeManager::saveShopData, "MergeManagerShopData", ""},
    {"saveHighestShopItem", &MergeManager::saveHighestShopItem, "MergeManagerHighestShopItem", "Max"},
    {"saveHighestShopItemThisRound", &MergeManager::saveHighestShopItemThisRound,
     "MergeManagerHighestShopItemThisRound", "HighestThisRound"},
    {"saveShopGps", &MergeManager::saveShopGps, "MergeManagerShopGoldPerSecond", "GPS"},
    {"saveShopUnlocked", &MergeManager::saveShopUnlocked, "MergeManagerShopUnlocked", "Unlocked"},
    {"saveShopsSlotLevels", &MergeManager::saveShopsSlotLevels, "MergeManagerShopsSlotLevels", "SlotLvls"},
    {"saveShopsRunes", &MergeManager::saveShopsRunes, "MergeManagerShopsRunes", "Runes"},
    {"saveShopsLockedSlots", &MergeManager::saveShopsLockedSlots, "MergeManagerShopsLockedSlots", "LockedSlots"},
    {"saveShopsTimeLeft", &MergeManager::saveShopsTimeLeft, "MergeManagerShopsTimeLeft", "Left"},
};

// Joins id and suffix with nothing between them: a shop with the id "forge" and the suffix "GPS"
// gives "forgeGPS". Changing an id or a suffix therefore cuts the link to what was stored before.
std::string ShopKey(const ForgeShop& shop, std::string_view suffix) { return shop.id + std::string(suffix); }

}  // namespace

void MergeManager::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys<MergeManager>(registry.Class<MergeManager>("MergeManager"), BoardKeys);
}

// Finds the save value by its bridge key, so "globalMult" leads to saveGlobalMult and "Max" to
// saveHighestShopItem. The caller names the type, which has to fit the field in the table. The
// template is defined in this source file, so code elsewhere goes through the getters and setters
// below.
template <class Value>
Value* MergeManager::KeptValue(std::string_view key) const {
    return StoredValue<Value, MergeManager>(*this, BoardKeys, key);
}

// The default covers a key that has no stored value; the caller chooses it, as LoadMods does with
// 4 for "offlineMax".
int MergeManager::GetGlobalInt(std::string_view key, int defaultValue) const {
    return SaveManager::GetInt(key, defaultValue, KeptValue<SaveValueInt>(key));
}

// Looks up the same key and type as GetGlobalInt, so both reach the same save value.
void MergeManager::SetGlobalInt(std::string_view key, int value) {
    SaveManager::SetInt(key, value, KeptValue<SaveValueInt>(key));
}

std::string MergeManager::GetGlobalString(std::string_view key) const {
    return SaveManager::GetString(key, "", KeptValue<SaveValueString>(key));
}

// Strings have their own save value type, so a key written here must be read with GetGlobalString
// and not with GetGlobalInt.
void MergeManager::SetGlobalString(std::string_view key, std::string_view value) {
    SaveManager::SetString(key, value, KeptValue<SaveValueString>(key));
}

// The suffix does two jobs: joined to the id it forms the stored key, and alone it selects the
// dictionary that all shops share for it.
int MergeManager::GetShopInt(const ForgeShop& shop, std::string_view suffix, int defaultValue) const {
    return SaveManager::GetInt(ShopKey(shop, suffix), defaultValue, KeptValue<SaveValueIntDictionary>(suffix));
}

// For a shop with the id "forge", the suffix "HighestThisRound" and the value 7, this writes
// "forgeHighestThisRound" = 7 and passes along saveHighestShopItemThisRound.
void MergeManager::SetShopInt(const ForgeShop& shop, std::string_view suffix, int value) {
    SaveManager::SetInt(ShopKey(shop, suffix), value, KeptValue<SaveValueIntDictionary>(suffix));
}

// A shop with nothing stored under the suffix reads as 0; where that differs from a stored zero,
// ask HasShopKey.
double MergeManager::GetShopDouble(const ForgeShop& shop, std::string_view suffix) const {
    return SaveManager::GetDouble(ShopKey(shop, suffix), 0.0, KeptValue<SaveValueDoubleDictionary>(suffix));
}

// Integers, doubles and strings use different dictionary types. A suffix has to stay with one of
// them for both reading and writing.
void MergeManager::SetShopDouble(const ForgeShop& shop, std::string_view suffix, double value) {
    SaveManager::SetDouble(ShopKey(shop, suffix), value, KeptValue<SaveValueDoubleDictionary>(suffix));
}

std::string MergeManager::GetShopString(const ForgeShop& shop, std::string_view suffix) const {
    return SaveManager::GetString(ShopKey(shop, suffix), "", KeptValue<SaveValueStringDictionary>(suffix));
}

void MergeManager::SetShopString(const ForgeShop& shop, std::string_view suffix, std::string_view value) {
    SaveManager::SetString(ShopKey(shop, suffix), value, KeptValue<SaveValueStringDictionary>(suffix));
}

// Asks by the full key alone; unlike the getters, it passes no save value.
bool MergeManager::HasShopKey(const ForgeShop& shop, std::string_view suffix) const {
    return SaveManager::HasKey(ShopKey(shop, suffix));
}

// The setters above do not call Save themselves, so several changes can be made before one call
// here.
void MergeManager::WriteStore() { SaveManager::Save(); }
