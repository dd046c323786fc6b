// Start, the per-shop levels with their keys, the prestige reset and the notify mask.
#include "game/progression/UpgradeController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "game/board/ForgeSettings.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"
#include "game/screens/UIScreen.h"

namespace {

constexpr std::string_view NotificationsKey = "upgradeNotifications";

// The default shop's first three levels were once stored under these keys.
constexpr std::array<std::string_view, 3> LegacyDefaultShopKeys{"upgrade0", "upgrade1", "upgrade2"};

// The levels' entries are named by LevelKey.
constexpr StoredKey<UpgradeController> UpgradeControllerKeys[] = {
    {"saveUpgradeLevels", &UpgradeController::saveUpgradeLevels, "UpgradeControllerUpgradeLevels"},
    {"saveUpgradeNotifications", &UpgradeController::saveUpgradeNotifications, "UpgradeControllerNotifications",
     NotificationsKey},
};

// Goes through the key table, so loading and storing the mask use the save value registered under
// the same key.
Vorn::Save::SaveValueInt* KeptNotifications(const UpgradeController& controller) {
    return StoredValue<Vorn::Save::SaveValueInt>(controller, UpgradeControllerKeys, NotificationsKey);
}

}  // namespace

void UpgradeController::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<UpgradeController>("UpgradeController"), UpgradeControllerKeys);
}

// ---- The five upgrades

template <class Self>
auto* UpgradeController::HeldLevel(Self& self, Upgrade upgrade) {
    using Held = decltype(&self.currentSpeedLevel);
    // Gives a pointer to the field that holds the level, or null for the forge, whose level lives
    // on the board. Self makes it a const pointer for Level and a writable one for Apply. The null
    // is typed as Held because all returns of an auto function must have the same type.
    switch (upgrade) {
        case Upgrade::Forge:
            return Held{nullptr};  // the board's currentStartIndex
        case Upgrade::Speed:
            return &self.currentSpeedLevel;
        case Upgrade::Gem:
            return &self.currentGemLevel;
        case Upgrade::Double:
            return &self.currentDoubleLevel;
        case Upgrade::LevelBoost:
            return &self.currentLevelBoost;
    }
    return Held{nullptr};
}

template <class Self>
auto& UpgradeController::NotifyFlag(Self& self, Upgrade upgrade) {
    // Returns the flag itself, so the caller can read or assign it; through a const controller it
    // is read-only.
    switch (upgrade) {
        case Upgrade::Forge:
            return self.notifyLevel;
        case Upgrade::Speed:
            return self.notifySpeed;
        case Upgrade::Gem:
            return self.notifyGem;
        case Upgrade::Double:
            return self.notifyDouble;
        case Upgrade::LevelBoost:
            return self.notifyBoost;
    }
    return self.notifyLevel;
}

void UpgradeController::Start() {
    // With nothing stored the default mask AllNotifications is used.
    LoadFromInt(SaveManager::GetInt(NotificationsKey, AllNotifications, KeptNotifications(*this)));
    StartCoroutine(RefreshEverySecond());
}

engine::Routine UpgradeController::RefreshEverySecond() {
    for (;;) {
        if (upgradeScreen && upgradeScreen->IsOpen()) SetupScreen();
        // Waits whether or not the screen is open; if the wait stood inside the test, a closed
        // screen would keep the loop from ever giving control back.
        co_await engine::WaitForSeconds{1};
    }
}

// ---- Levels of a shop

std::string UpgradeController::LevelKey(std::string_view shopId, Upgrade upgrade) {
    // Shop "ice" and upgrade number 2 give "iceUpgrade2". Shop ids and enum numbers are thus saved
    // data and must keep their values.
    return std::string(shopId) + "Upgrade" + std::to_string(static_cast<int>(upgrade));
}

void UpgradeController::Setup(int costStart, float expMult) {
    costStartIndex = costStart;
    expMultiplier = expMult;
    // Loads the levels of the shop selected on the board at this moment, so the selection has to
    // be made first.
    LoadUpgrades();
}

int UpgradeController::StoredLevel(const std::string& shopId, Upgrade upgrade) const {
    const auto index = static_cast<std::size_t>(upgrade);
    // Only upgrades 0 to 2 of the default shop have an older key to pass along; numbers 3 and 4
    // and all other shops use the new key alone.
    if (shopId == DefaultShop && index < LegacyDefaultShopKeys.size())
        return SaveManager::GetInt(LevelKey(shopId, upgrade), LegacyDefaultShopKeys[index], 0, saveUpgradeLevels);
    return SaveManager::GetInt(LevelKey(shopId, upgrade), 0, saveUpgradeLevels);
}

// A level below 0 has no price (the forge's is NaN from -3 on), one above the maximum a chance
// or speed no purchase could reach. The stored value stays until the next purchase rewrites it.
int UpgradeController::LoadLevel(const std::string& shopId, Upgrade upgrade) const {
    const int stored = StoredLevel(shopId, upgrade);
    // A stored -2 becomes 0, and anything above the maximum becomes the maximum. The maximum
    // itself must not be negative, as std::clamp needs ordered bounds.
    const int level = std::clamp(stored, 0, MaxLevel(upgrade));
    if (level != stored)
        engine::Log::Warning("[UpgradeController] Stored level " + std::to_string(stored) + " of " +
                             LevelKey(shopId, upgrade) + " is outside 0.." + std::to_string(MaxLevel(upgrade)) +
                             "; level " + std::to_string(level) + " is used");
    return level;
}

// Every shop's stored forge level is applied, 0 included: leaving the board's level as it was
// would carry the previous shop's forge level into the default shop.
void UpgradeController::LoadUpgrades() {
    const ForgeSettings* board = ForgeSettings::Find();
    // Without a board there is no selected shop, and the forge's maximum would read 0 and cut its
    // level down to that, so nothing is loaded.
    if (!board) return;
    for (Upgrade upgrade : AllUpgrades) Apply(upgrade, LoadLevel(board->SelectedShop(), upgrade));
}

void UpgradeController::SaveUpgrades() {
    const ForgeSettings* board = ForgeSettings::Find();
    // The levels held are written under the shop selected now. After a change of shop,
    // LoadUpgrades must run before this, or one shop's levels would be stored as another's.
    if (!board) return;
    for (Upgrade upgrade : AllUpgrades)
        SaveManager::SetInt(LevelKey(board->SelectedShop(), upgrade), Level(upgrade), saveUpgradeLevels);
}

void UpgradeController::ResetUpgrades() {
    // Clears the levels in play first, then the stored ones of every shop; a shop left out would
    // bring its old levels back when next selected.
    for (Upgrade upgrade : AllUpgrades) Apply(upgrade, 0);
    if (const ForgeSettings* board = ForgeSettings::Find())
        for (const ForgeShop& shop : board->GetForgeShops())
            for (Upgrade upgrade : AllUpgrades) SaveManager::SetInt(LevelKey(shop.id, upgrade), 0, saveUpgradeLevels);
    // Runs without a board too, although then no shop's stored levels were set to 0.
    SaveManager::Save();
}

void UpgradeController::Apply(Upgrade upgrade, int level) {
    ForgeSettings* board = ForgeSettings::Find();
    // The field is set even without a board, so Level still answers correctly for the four
    // upgrades held here. The forge has no field, and its level is lost in that case.
    if (int* held = HeldLevel(*this, upgrade)) *held = level;
    if (!board) return;
    switch (upgrade) {
        case Upgrade::Forge:
            board->LoadForgeLevel(level);
            return;
        case Upgrade::Speed:
            board->SetupSpeed(level);
            return;
        case Upgrade::Gem:
            board->SetupGemChance(level);
            return;
        case Upgrade::Double:
            board->SetupDoubleChance(level);
            return;
        case Upgrade::LevelBoost:
            board->SetupLevelBoostChance(level);
            return;
    }
}

int UpgradeController::Level(Upgrade upgrade) const {
    // Mirrors Apply: the field where there is one, otherwise the board's start index, which is 0
    // without a board.
    if (const int* held = HeldLevel(*this, upgrade)) return *held;
    const ForgeSettings* board = ForgeSettings::Find();
    return board ? board->ForgeStartIndex() : 0;
}

int UpgradeController::MaxLevel(Upgrade upgrade) const {
    switch (upgrade) {
        case Upgrade::Forge: {
            const ForgeSettings* board = ForgeSettings::Find();
            // The forge's maximum comes from the board, not a constant, so it must be asked for
            // anew and not cached.
            return board ? board->GetMaxIndex() : 0;
        }
        case Upgrade::Speed:
            return MaxSpeedLevel;
        // Gem, Double and LevelBoost share one maximum.
        default:
            return MaxChanceLevel;
    }
}

// ---- Notify toggles

bool UpgradeController::Notified(Upgrade upgrade) const { return NotifyFlag(*this, upgrade); }

int UpgradeController::NotificationMask() const {
    // Each upgrade sets the bit of its enum number: upgrades 0 and 2 alone give 1 + 4 = 5.
    int mask = 0;
    for (Upgrade upgrade : AllUpgrades)
        if (Notified(upgrade)) mask |= 1 << static_cast<int>(upgrade);
    return mask;
}

void UpgradeController::UpdateValues() {
    // Blocks calls that arrive while LoadFromInt is moving the toggles; half of them would still
    // show old states, which would be copied into the flags and saved.
    if (!allowUpdate) return;
    // A row without a toggle keeps its flag, so its stored choice isn't lost.
    for (Upgrade upgrade : AllUpgrades)
        if (const engine::Toggle* toggle = Row(upgrade).notificationToggle) NotifyFlag(*this, upgrade) = toggle->IsOn();
    SaveManager::SetInt(NotificationsKey, NotificationMask(), KeptNotifications(*this));
}

// Thresholds from the highest bit down, as the mask was always read: any value above 31
// turns everything on, a negative one everything off.
void UpgradeController::LoadFromInt(int data) {
    for (auto upgrade = AllUpgrades.rbegin(); upgrade != AllUpgrades.rend(); ++upgrade) {
        const int bit = 1 << static_cast<int>(*upgrade);
        // For 5, the bits 16 and 8 are off; 4 is on and leaves 1; 2 is off; 1 is on. For 40, 16 is
        // on and leaves 24, 8 leaves 16, 4 leaves 12, 2 leaves 10, and 1 is on as well. The order
        // matters, since each step tests what the higher bits left.
        NotifyFlag(*this, *upgrade) = data > bit - 1;
        if (data >= bit) data -= bit;
    }
    // All flags are final by now, so the toggles are set from them while UpdateValues is held
    // back.
    allowUpdate = false;
    for (Upgrade upgrade : AllUpgrades)
        if (engine::Toggle* toggle = Row(upgrade).notificationToggle) toggle->SetIsOn(Notified(upgrade));
    allowUpdate = true;
}

UpgradeSlot& UpgradeController::Row(Upgrade upgrade) {
    switch (upgrade) {
        case Upgrade::Forge:
            return forgeUpgradeSlot;
        case Upgrade::Speed:
            return speedUpgradeSlot;
        case Upgrade::Gem:
            return gemUpgradeSlot;
        case Upgrade::Double:
            return doubleUpgradeSlot;
        case Upgrade::LevelBoost:
            return boostUpgradeSlot;
    }
    // A reference has to be returned for any value, so one outside the five falls back to the
    // forge's row, as NotifyFlag does with its flag.
    return forgeUpgradeSlot;
}
