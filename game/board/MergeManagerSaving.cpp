// The board's stored keys. Every key goes through the save bridge together with the save value
// that mirrors it: global keys under their own names, per-shop keys under the shop id followed
// by their suffix as entries of one dictionary per suffix. This is the one place that knows
// which save value holds which key.
#include <string>

#include "engine/core/Log.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/MergeManager.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueDoubleDictionary.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/SaveValueStringDictionary.h"

namespace {

std::string ShopKey(const ForgeShop& shop, std::string_view suffix) { return shop.id + std::string(suffix); }

// A key this file does not know is a programming error: the bridge then keeps it unmirrored.
template <class Value>
Value* Unknown(std::string_view key) {
    engine::Log::Error("MergeManager: no save value is kept for the key \"" + std::string(key) + "\"");
    return nullptr;
}

}  // namespace

Vorn::Save::SaveValueInt* MergeManager::GlobalIntValue(std::string_view key) const {
    if (key == "lastShop") return saveLastShop;
    if (key == "highestShopEver") return saveHighestShopEver;
    if (key == "NeedsReset") return saveNeedsReset;
    if (key == "globalMult") return saveGlobalMult;
    if (key == "offlineMax") return saveMaxOffline;
    return Unknown<Vorn::Save::SaveValueInt>(key);
}

Vorn::Save::SaveValueString* MergeManager::GlobalStringValue(std::string_view key) const {
    if (key == "timeLeft") return saveTimeLeft;
    return Unknown<Vorn::Save::SaveValueString>(key);
}

SaveValueIntDictionary* MergeManager::ShopIntValue(std::string_view suffix) const {
    if (suffix == "Max") return saveHighestShopItem;
    if (suffix == "HighestThisRound") return saveHighestShopItemThisRound;
    if (suffix == "Unlocked") return saveShopUnlocked;
    return Unknown<SaveValueIntDictionary>(suffix);
}

SaveValueStringDictionary* MergeManager::ShopStringValue(std::string_view suffix) const {
    if (suffix.empty()) return saveShopData;
    if (suffix == "SlotLvls") return saveShopsSlotLevels;
    if (suffix == "Runes") return saveShopsRunes;
    if (suffix == "LockedSlots") return saveShopsLockedSlots;
    if (suffix == "Left") return saveShopsTimeLeft;
    return Unknown<SaveValueStringDictionary>(suffix);
}

int MergeManager::GetGlobalInt(std::string_view key, int defaultValue) const {
    return SaveManager::GetInt(key, defaultValue, GlobalIntValue(key));
}

void MergeManager::SetGlobalInt(std::string_view key, int value) { SaveManager::SetInt(key, value, GlobalIntValue(key)); }

std::string MergeManager::GetGlobalString(std::string_view key) const {
    return SaveManager::GetString(key, "", GlobalStringValue(key));
}

void MergeManager::SetGlobalString(std::string_view key, std::string_view value) {
    SaveManager::SetString(key, value, GlobalStringValue(key));
}

int MergeManager::GetShopInt(const ForgeShop& shop, std::string_view suffix, int defaultValue) const {
    return SaveManager::GetInt(ShopKey(shop, suffix), defaultValue, ShopIntValue(suffix));
}

void MergeManager::SetShopInt(const ForgeShop& shop, std::string_view suffix, int value) {
    SaveManager::SetInt(ShopKey(shop, suffix), value, ShopIntValue(suffix));
}

// Only "GPS" is a per-shop double.
double MergeManager::GetShopDouble(const ForgeShop& shop, std::string_view suffix) const {
    return SaveManager::GetDouble(ShopKey(shop, suffix), 0.0, saveShopGps);
}

void MergeManager::SetShopDouble(const ForgeShop& shop, std::string_view suffix, double value) {
    SaveManager::SetDouble(ShopKey(shop, suffix), value, saveShopGps);
}

std::string MergeManager::GetShopString(const ForgeShop& shop, std::string_view suffix) const {
    return SaveManager::GetString(ShopKey(shop, suffix), "", ShopStringValue(suffix));
}

void MergeManager::SetShopString(const ForgeShop& shop, std::string_view suffix, std::string_view value) {
    SaveManager::SetString(ShopKey(shop, suffix), value, ShopStringValue(suffix));
}

bool MergeManager::HasShopKey(const ForgeShop& shop, std::string_view suffix) const {
    return SaveManager::HasKey(ShopKey(shop, suffix));
}

void MergeManager::WriteStore() { SaveManager::Save(); }
