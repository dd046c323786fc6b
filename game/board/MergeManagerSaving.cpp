// The board's stored keys. Global keys are stored under their own names, per-shop keys under the
// shop id followed by their suffix; this is the one place that knows where they are kept.
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "game/board/MergeManager.h"

namespace {

std::string ShopKey(const ForgeShop& shop, std::string_view suffix) { return shop.id + std::string(suffix); }

}  // namespace

int MergeManager::GetGlobalInt(std::string_view key, int defaultValue) {
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

void MergeManager::SetGlobalInt(std::string_view key, int value) { engine::PlayerPrefs::SetInt(key, value); }

std::string MergeManager::GetGlobalString(std::string_view key) { return engine::PlayerPrefs::GetString(key, ""); }

void MergeManager::SetGlobalString(std::string_view key, std::string_view value) {
    engine::PlayerPrefs::SetString(key, value);
}

int MergeManager::GetShopInt(const ForgeShop& shop, std::string_view suffix, int defaultValue) const {
    return engine::PlayerPrefs::GetInt(ShopKey(shop, suffix), defaultValue);
}

void MergeManager::SetShopInt(const ForgeShop& shop, std::string_view suffix, int value) {
    engine::PlayerPrefs::SetInt(ShopKey(shop, suffix), value);
}

double MergeManager::GetShopDouble(const ForgeShop& shop, std::string_view suffix) const {
    // Kept as text: the store's own floats are single precision.
    const std::string text = engine::PlayerPrefs::GetString(ShopKey(shop, suffix), "");
    try {
        return text.empty() ? 0.0 : std::stod(text);
    } catch (const std::exception&) {
        return 0.0;
    }
}

void MergeManager::SetShopDouble(const ForgeShop& shop, std::string_view suffix, double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    engine::PlayerPrefs::SetString(ShopKey(shop, suffix), text);
}

std::string MergeManager::GetShopString(const ForgeShop& shop, std::string_view suffix) const {
    return engine::PlayerPrefs::GetString(ShopKey(shop, suffix), "");
}

void MergeManager::SetShopString(const ForgeShop& shop, std::string_view suffix, std::string_view value) {
    engine::PlayerPrefs::SetString(ShopKey(shop, suffix), value);
}

bool MergeManager::HasShopKey(const ForgeShop& shop, std::string_view suffix) const {
    return engine::PlayerPrefs::HasKey(ShopKey(shop, suffix));
}

void MergeManager::WriteStore() { engine::PlayerPrefs::Save(); }
