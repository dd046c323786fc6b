/*
 * Sells levels of the soul upgrades and pushes the matching modifiers into the board's offline
 * settings. Start reads each item's stored level, applies it and indexes the item by type; rows
 * and purchases look items up through that index, so they find nothing before it is built. A
 * purchase goes from a row to Upgrade, which charges the wallet, raises the level, applies and
 * stores it, then redraws the rows. Levels and the purchase count share one save dictionary, and
 * the soul gems held are read afresh from the wallet for each redraw.
 */
#include "game/progression/SoulGemShop.h"

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/board/OfflineSettings.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/core/EnumNames.h"
#include "game/core/SceneInstance.h"
#include "game/progression/SoulGemMenu.h"
#include "game/progression/SoulUpgradeSlot.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"
#include "game/screens/UIScreen.h"

namespace {

constexpr std::string_view kPurchasesKey = "soulPurchases";

// The shop names the entries itself.
constexpr StoredKey<SoulGemShop> SoulGemShopKeys[] = {
    {"saveSoulUpgrades", &SoulGemShop::saveSoulUpgrades, "SoulGemShopUpgrades"},
};

// OfflineEarnings is stored as "soulUpgrade1". The enum's numbers are therefore part of the saved
// data: renumbering them would hand one upgrade's level to another.
std::string LevelKey(SoulUpgrade type) { return "soulUpgrade" + std::to_string(static_cast<int>(type)); }

std::string NameOf(SoulUpgrade type) { return std::string(EnumName(SoulUpgradeNames, type)); }

// The static counters have no shop of their own, so they reach the dictionary through the scene's
// instance; the result is null without a shop or before its save value is filled in.
SaveValueIntDictionary* StoredUpgrades() {
    SoulGemShop* shop = SoulGemShop::Instance();
    return shop ? shop->saveSoulUpgrades : nullptr;
}

double SoulGemsHeld() {
    CurrencyController* wallet = CurrencyController::Instance();
    return wallet ? wallet->soulGems : 0.0;
}

}  // namespace

void SoulGemShop::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<SoulGemShop>("SoulGemShop"), SoulGemShopKeys);
}

SoulGemShop* SoulGemShop::Instance() { return SceneInstance<SoulGemShop>::Get(); }

int SoulGemShop::SoulUpgradesBought() { return SaveManager::GetInt(kPurchasesKey, 0, StoredUpgrades()); }

void SoulGemShop::SetSoulUpgradesBought(int value) { SaveManager::SetInt(kPurchasesKey, value, StoredUpgrades()); }

double SoulGemShop::GetUpgradeCost(int level) {
    // The range is tested before the cast, which would turn a negative level into a huge index.
    // Level 0 costs 5000 and level 4 costs 8000000000000; level 5 gives infinity, which no finite
    // balance can pay.
    if (level < 0 || level >= static_cast<int>(costs.size())) return std::numeric_limits<double>::infinity();
    return costs[static_cast<std::size_t>(level)];
}

void SoulGemShop::ApplyModifier(SoulUpgrade type, float value) {
    OfflineSettings* board = OfflineSettings::Find();
    // Without a board the value is dropped, not queued. The shop still keeps the level, and the
    // modifier is written again when Init next runs in a scene that has a board.
    if (!board) {
        engine::Log::Warning("[SoulGemShop] No board to take " + NameOf(type));
        return;
    }
    switch (type) {
        case SoulUpgrade::AutoMerge:
            board->SetAutoMergeTime(value);
            return;
        case SoulUpgrade::OfflineEarnings:
            board->SetOfflineEarnings(value);
            return;
        case SoulUpgrade::OfflineForge:
            board->SetOfflineRate(value);
            return;
    }
}

// ---- Start-up

void SoulGemShop::Awake() { SceneInstance<SoulGemShop>::Store(this); }

void SoulGemShop::Start() { Init(); }

void SoulGemShop::Init() {
    for (std::size_t i = 0; i < soulShopItems.size(); ++i) {
        SoulShopItem& item = soulShopItems[i];
        // The first item of a type wins. A later duplicate is neither loaded nor indexed, so it
        // can't overwrite the board's value, and an item that is already indexed isn't loaded a
        // second time.
        if (soulUpgradeDictionary.contains(item.type)) continue;
        item.currentLevel = LoadLevel(item.type);
        // Level 0 is applied too, so the first modifier of the table replaces whatever offline
        // value the board had.
        ApplyModifier(item.type, item.GetEffectAtTier(item.currentLevel));
        // The index is stored instead of a pointer, so it stays right if the vector's storage
        // moves; reordering or removing items afterwards would break it.
        soulUpgradeDictionary.emplace(item.type, i);
    }
    // Comes after the loop because the rows find their items through the dictionary and show the
    // levels just loaded.
    ShowRows(true);
}

int SoulGemShop::LoadLevel(SoulUpgrade type) const {
    // Only levels below 0 are corrected here. One above the table is kept as stored: IsMaxLevel
    // then reports true and GetEffectAtTier uses the last modifier.
    const int level = SaveManager::GetInt(LevelKey(type), 0, saveSoulUpgrades);
    if (level >= 0) return level;
    // A negative level would have no price and no modifier: the upgrade could never be bought.
    engine::Log::Warning("[SoulGemShop] Stored level " + std::to_string(level) + " of " + NameOf(type) +
                         " is not a level; level 0 is used");
    return 0;
}

// The rows' first set-up (with titles and the shop) or a refresh.
void SoulGemShop::ShowRows(bool setup) {
    // Read once, so that every row and the balance label are judged against the same amount.
    const double soulGems = SoulGemsHeld();
    for (SoulUpgradeSlot* row : soulUpgradeSlots) {
        const SoulShopItem* item = Item(row->type);
        if (!item) {
            // Logged at set-up only; a refresh follows each purchase attempt and would repeat the
            // line.
            if (setup) engine::Log::Warning("[SoulGemShop] The row of " + NameOf(row->type) + " has no item to sell");
            continue;
        }
        const int level = item->currentLevel;
        const double price = GetUpgradeCost(level);
        if (setup)
            row->Setup(level, price, item->GetTitle(), item->GetDisplayText(level), this, soulGems, item->IsMaxLevel());
        else
            row->Refresh(level, price, item->GetDisplayText(level), soulGems, item->IsMaxLevel());
    }
    if (currentGemText) currentGemText->text = CurrencyController::FormatToString(soulGems);
}

// ---- Buying

void SoulGemShop::Upgrade(SoulUpgrade type) {
    SoulShopItem* item = Find(type);
    // An unknown type or a finished upgrade ends here without a redraw, as nothing has changed.
    if (!item || item->IsMaxLevel()) return;
    CurrencyController* wallet = CurrencyController::Instance();
    const double price = GetUpgradeCost(item->currentLevel);
    // The price is checked again here and not left to the button's state, which dates from the
    // last redraw. With 6000 soul gems at level 0 the price is 5000: 1000 remain, the level
    // becomes 1, the second modifier goes to the board and the purchase count rises by one.
    if (wallet && price <= wallet->soulGems) {
        wallet->soulGems -= price;
        // Called after the deduction, so that it works from the reduced balance.
        wallet->RecalculateSoulMultiplier();
        // The wallet would store its balance only at its next pause, after the focus-loss save
        // of the level: stored now, neither can reach the stores without the other.
        wallet->SaveCurrentCurrency(false);
        // Raised before the two calls below, which both read the new level.
        ++item->currentLevel;
        ApplyModifier(type, item->GetEffectAtTier(item->currentLevel));
        SaveManager::SetInt(LevelKey(type), item->currentLevel, saveSoulUpgrades);
        SetSoulUpgradesBought(SoulUpgradesBought() + 1);
    }
    // Also reached when the price can't be paid, which brings buttons based on an older balance up
    // to date.
    Refresh();
}

void SoulGemShop::Refresh() { ShowRows(false); }

const SoulShopItem* SoulGemShop::Item(SoulUpgrade type) const {
    auto found = soulUpgradeDictionary.find(type);
    return found == soulUpgradeDictionary.end() ? nullptr : &soulShopItems[found->second];
}

// Shares the lookup with the const version; casting the const away is allowed because this object
// is not const here.
SoulShopItem* SoulGemShop::Find(SoulUpgrade type) { return const_cast<SoulShopItem*>(std::as_const(*this).Item(type)); }

// ---- Screens

void SoulGemShop::Open() {
    // The menu is closed before the shop's screen opens, and the rows are redrawn last because the
    // balance may have changed since they were last shown.
    if (mainMenu) mainMenu->Close();
    if (menu) menu->Open();
    Refresh();
}

void SoulGemShop::Close() {
    if (menu) menu->Close();
}
