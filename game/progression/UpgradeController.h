#pragma once
// The five gold upgrades of the current shop: the forge level (held by the board as its
// currentStartIndex), the spawn speed and the chances of a gem, a double spawn and a higher
// item. It prices each next level on the shop's cost curve, buys levels and hands them to the
// board's setters, keeps the per-upgrade notify toggles that also limit automatic buying, and
// fills the upgrade screen. One source file per concern:
//   UpgradeController.cpp          start, per-shop load and save, reset, notify mask
//   UpgradeControllerCosts.cpp     the cost curves
//   UpgradeControllerBuying.cpp    buying one level, automatic and quick upgrade, hints
//   UpgradeControllerScreen.cpp    the screen and its two tabs
//
// Levels are stored per shop in the dictionary save value under the shop id + "Upgrade0"
// (forge) ... "Upgrade4" (level boost); the notify mask under "upgradeNotifications"
// (bit 0 forge ... bit 4 level boost, 31 = all on).

#include <array>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/board/ForgeUpgrades.h"
#include "game/progression/UpgradeSlot.h"

namespace engine {
class Button;
class GameObject;
class Text;
class TypeRegistry;
}  // namespace engine
namespace Vorn::Save {
class SaveValueInt;
}
class SaveValueIntDictionary;
class UIScreen;

class UpgradeController final : public engine::Behaviour, public ForgeUpgrades {
    VORN_CLASS(UpgradeController, engine::Behaviour)

public:
    // In the order of the rows, the stored suffixes and the notify mask's bits.
    enum class Upgrade { Forge = 0, Speed, Gem, Double, LevelBoost };
    static constexpr std::array<Upgrade, 5> AllUpgrades{Upgrade::Forge, Upgrade::Speed, Upgrade::Gem, Upgrade::Double,
                                                        Upgrade::LevelBoost};
    static constexpr int MaxSpeedLevel = 49;
    static constexpr int MaxChanceLevel = 99;
    static constexpr int QuickUpgradeLimit = 101;
    static constexpr int AllNotifications = 31;
    static constexpr std::string_view DefaultShop = "weaponDravo";

    // ---- Cost curves: the price of the next level when the upgrade is at `level`
    double GetPowMult(int level) const;
    double GetForgeCost(int level) const;
    double GetSpeedCost(int level) const;
    double GetGemCost(int level) const;
    double GetDoubleCost(int level) const;
    double GetLevelBoostCost(int level) const;

    // ---- Shops
    // Stores the shop's cost curve and loads its levels into the board.
    void Setup(int costStart, float expMult) override;
    void LoadUpgrades();
    void SaveUpgrades();
    void DEBUGSave() { SaveUpgrades(); }
    // Prestige: every level of every shop back to 0, written at once.
    void ResetUpgrades();

    // ---- Buying (row buttons); without enough gold only the screen is refreshed
    void Buy(Upgrade upgrade);
    void BuyForge() { Buy(Upgrade::Forge); }
    void BuySpeed() { Buy(Upgrade::Speed); }
    void BuyGemChance() { Buy(Upgrade::Gem); }
    void BuyDouble() { Buy(Upgrade::Double); }
    void BuyLevelBoost() { Buy(Upgrade::LevelBoost); }
    // One level of the first upgrade in row order that is notified, below its maximum and affordable.
    bool AutoUpgrade();
    // Automatic upgrades until none is left, at most QuickUpgradeLimit.
    void QuickUpgrade();
    // What the quick upgrade would spend, without its limit; true when that is above 0.
    bool CanAffordAny(double& totalCost) const;
    // The lowest next price among the notified upgrades below their maximum; the largest
    // double when none qualifies.
    double GetCheapestUpgrade() const override;

    // ---- Notify toggles
    // Bound to the toggles' changes: reads them and stores the mask.
    void UpdateValues();
    // Decodes a mask into the flags and the toggles without storing it back.
    void LoadFromInt(int data);
    int NotificationMask() const;

    // ---- Screen
    void SetupScreen();
    void SelectStandard();
    void SelectEpic();

    int Level(Upgrade upgrade) const;
    int MaxLevel(Upgrade upgrade) const;
    double Cost(Upgrade upgrade, int level) const;
    bool Notified(Upgrade upgrade) const;
    UpgradeSlot& Row(Upgrade upgrade);

    int currentSpeedLevel = 0;
    int currentGemLevel = 0;
    int currentDoubleLevel = 0;
    int currentLevelBoost = 0;
    int costStartIndex = 0;
    float expMultiplier = 1;
    bool notifyLevel = true;
    bool notifySpeed = true;
    bool notifyGem = true;
    bool notifyDouble = true;
    bool notifyBoost = true;
    bool allowUpdate = true;

    // ---- Scene data
    UpgradeSlot forgeUpgradeSlot;
    UpgradeSlot speedUpgradeSlot;
    UpgradeSlot gemUpgradeSlot;
    UpgradeSlot doubleUpgradeSlot;
    UpgradeSlot boostUpgradeSlot;
    UIScreen* upgradeScreen = nullptr;
    engine::GameObject* quickPurchaseButton = nullptr;
    engine::Text* quickPurchaseCost = nullptr;
    engine::GameObject* standardPanel = nullptr;
    engine::GameObject* epicPanel = nullptr;
    engine::Button* standardButton = nullptr;
    engine::Button* epicButton = nullptr;
    // Under each tab, shown while it is the selected one.
    engine::GameObject* standardMark = nullptr;
    engine::GameObject* epicMark = nullptr;
    engine::GameObject* gemsDisplay = nullptr;

    // Filled by the save registry; their keys stand in UpgradeController.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    SaveValueIntDictionary* saveUpgradeLevels = nullptr;
    Vorn::Save::SaveValueInt* saveUpgradeNotifications = nullptr;

protected:
    void Start() override;

private:
    // Raises the level by one and hands it to the board.
    void Raise(Upgrade upgrade);
    // Hands a loaded level to the board.
    void Apply(Upgrade upgrade, int level);
    int StoredLevel(const std::string& shopId, Upgrade upgrade) const;
    // The stored level within 0..its maximum.
    int LoadLevel(const std::string& shopId, Upgrade upgrade) const;
    // The flag and the held level of an upgrade, const or not as `self` is.
    template <class Self>
    static auto& NotifyFlag(Self& self, Upgrade upgrade);
    template <class Self>
    static auto* HeldLevel(Self& self, Upgrade upgrade);
    static std::string LevelKey(std::string_view shopId, Upgrade upgrade);
    static double Gold();
    engine::Routine RefreshEverySecond();
};
