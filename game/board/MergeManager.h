#pragma once
// The board controller of the game scene: the shops, the board of slots that shows the current
// shop, and every piece of per-shop state. One source file per concern:
//   MergeManagerBoard.cpp     start-up, shops, autosave, focus and pause; ShopRecords the
//                             current shop's stored records and its locked slots
//   MergeManagerSaving.cpp    the stored keys, all through one place
//   MergeManagerSpawning.cpp  the forge level and the forge's taps; ForgeSpawner the timer and fills
//   MergeManagerIncome.cpp    the board's gold per second and the one-second routine; BoardIncome
//                             the multipliers, the seconds' history and the pop-off queue
//   MergeManagerMerging.cpp   merge, move and swap of two tiles, animated and forge-level merges;
//                             MergingState the appendix slots, the gem's second and the merge round
//   MergeManagerQuickMerge.cpp  the quick merge's routines; QuickMergeState its rules
//   MergeManagerOffline.cpp   offline board progress and the away screen's amount
//   MergeManagerOptions.cpp   the board options and the item materials; StoredOptions their
//                             stored integers, the material choice and the low-quality lock
// The flags themselves are BoardOptions, the upgrade curves ForgeCurves. The board tells the
// classes above it what happened through BoardEvents and reaches them only through the
// interfaces it declares (ForgeUpgrades, RuneInventory). Outside the board and its scene
// builder, code reaches the board through its narrow faces: ForgeSettings, BoardEarnings,
// OfflineSettings, BoardShops, BoardTiles, BoardMerges, TileBoard, BoardBoosts, BoardSlots and
// ShopListing (BoardFinders.cpp).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/time/DateTime.h"
#include "game/board/BoardBoosts.h"
#include "game/board/BoardEarnings.h"
#include "game/board/BoardIncome.h"
#include "game/board/BoardMerges.h"
#include "game/board/BoardOptions.h"
#include "game/board/BoardShops.h"
#include "game/board/BoardSlots.h"
#include "game/board/BoardTiles.h"
#include "game/board/ForgeSettings.h"
#include "game/board/ForgeSpawner.h"
#include "game/board/MergingState.h"
#include "game/board/OfflineSettings.h"
#include "game/board/PopoffStyle.h"
#include "game/board/QuickMergeState.h"
#include "game/board/Rune.h"
#include "game/board/ShopListing.h"
#include "game/board/ShopRecords.h"
#include "game/board/StoredOptions.h"
#include "game/board/TileBoard.h"
#include "game/board/tuning/ForgeShop.h"
#include "game/board/visuals/ColourProfile.h"
#include "game/board/visuals/ItemMeshes.h"
#include "game/board/visuals/ItemVisuals.h"
#include "game/core/INotify.h"

namespace engine {
class Animator;
class TypeRegistry;
class GameObject;
class Image;
class Light;
class OutlineEffect;
class ParticleSystem;
class Slider;
class SpriteRenderer;
class Text;
class Toggle;
}  // namespace engine

namespace Vorn::Save {
class SaveValueBool;
class SaveValueInt;
class SaveValueString;
}  // namespace Vorn::Save
class CenterToObject;
class DeleteItemScreen;
class ForgeUpgrades;
class NewItemDisplay;
class Pulsar;
class SaveValueDoubleDictionary;
class SaveValueIntDictionary;
class SaveValueStringDictionary;
class SlotMenu;
class TimeSinceAwayHandler;

class MergeManager final : public engine::Behaviour,
                           public INotify,
                           public ForgeSettings,
                           public BoardEarnings,
                           public OfflineSettings,
                           public BoardShops,
                           public BoardTiles,
                           public BoardMerges,
                           public TileBoard,
                           public BoardBoosts,
                           public BoardSlots,
                           public ShopListing {
    VORN_CLASS(MergeManager, engine::Behaviour)

public:
    // ---- Options (static flags of the board)
    using Options = BoardOptions;
    static Options& Flags() { return BoardOptions::Current(); }
    static bool& useScientific() { return NumberStyle::Scientific(); }

    // The stored instance, else the scene's MergeManager.
    static MergeManager* Instance();

    // ---- Scene data
    std::vector<CenterToObject*> allSlots;
    std::vector<ForgeShop> allForgeShops;
    std::vector<ItemMeshes> allItemMeshes;
    std::vector<ItemColourWrapper> colourWrappers;
    std::vector<SecondaryColourWrapper> secondaryWrappers;
    CenterToObject* displayObj = nullptr;
    engine::MaterialPtr masterMaterial, oldMaterial, emptyMaterial;
    float maxSpawnTime = 5;
    engine::Slider* countdownSlider = nullptr;
    engine::ParticleSystem* forgeEffect = nullptr;
    engine::ParticleSystem* forgeBurst = nullptr;
    engine::Animator* forgeButton = nullptr;
    engine::Text* globalMod = nullptr;
    engine::Text* offlineTime = nullptr;
    engine::Image* backgroundImage = nullptr;  // shows the current shop's picture
    engine::Image* overlay = nullptr;          // covers the board while shops switch
    Pulsar* incomeDisplay = nullptr;           // the board's gold per second
    // Each tile gets its own copy of the two pop-offs under the parent.
    engine::Template popoffTemplate, multPopoffTemplate;
    engine::GameObject* popoffParent = nullptr;
    ForgeUpgrades* upgradeController = nullptr;  // on the same object, found on first need
    engine::SpriteRenderer* gemSprite = nullptr;
    engine::ParticleSystem* gemEffect = nullptr;
    engine::ParticleSystem* mergeEffect = nullptr;
    NewItemDisplay* newItemScreen = nullptr;
    SlotMenu* slotMenu = nullptr;
    DeleteItemScreen* deleteScreen = nullptr;
    TimeSinceAwayHandler* timeSinceAwayScreen = nullptr;
    engine::Text* quickMergeText = nullptr;
    engine::Image* quickMergeCooldown = nullptr;
    engine::Text* incomeStyleText = nullptr;
    engine::GameObject* backgroundObject = nullptr;
    engine::OutlineEffect* outliner = nullptr;
    engine::Light* directionalLight = nullptr;
    engine::Toggle* scientificToggle = nullptr;
    engine::Toggle* popoffToggle = nullptr;
    engine::Toggle* backgroundToggle = nullptr;  // on = background hidden
    engine::Toggle* runeToggle = nullptr;
    engine::Toggle* syncToggle = nullptr;
    engine::Toggle* powerSaverToggle = nullptr;
    engine::Toggle* offlineMergeToggle = nullptr;
    engine::Toggle* oldShaderToggle = nullptr;

    // ---- Stored values, filled by the save registry; their keys stand in MergeManagerSaving.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueInt* saveLastShop = nullptr;
    Vorn::Save::SaveValueInt* saveHighestShopEver = nullptr;
    Vorn::Save::SaveValueInt* saveNeedsReset = nullptr;
    Vorn::Save::SaveValueInt* saveGlobalMult = nullptr;
    Vorn::Save::SaveValueInt* saveMaxOffline = nullptr;
    // Kept under their keys for installed games; nothing reads them.
    Vorn::Save::SaveValueInt* saveLastTrackedDay = nullptr;
    Vorn::Save::SaveValueString* saveFirstOpen = nullptr;
    Vorn::Save::SaveValueString* saveTimeLeft = nullptr;
    SaveValueIntDictionary* saveOptionData = nullptr;
    Vorn::Save::SaveValueBool* saveLockedLowQuality = nullptr;
    // Per shop, one entry each under the shop id followed by the entry's suffix:
    SaveValueStringDictionary* saveShopData = nullptr;
    SaveValueIntDictionary* saveHighestShopItem = nullptr;
    SaveValueIntDictionary* saveHighestShopItemThisRound = nullptr;
    SaveValueDoubleDictionary* saveShopGps = nullptr;
    SaveValueIntDictionary* saveShopUnlocked = nullptr;
    SaveValueStringDictionary* saveShopsSlotLevels = nullptr;
    SaveValueStringDictionary* saveShopsRunes = nullptr;
    SaveValueStringDictionary* saveShopsLockedSlots = nullptr;
    SaveValueStringDictionary* saveShopsTimeLeft = nullptr;

    // ---- Start-up and shops
    void Init();
    void SelectShop(int index, bool resetting);
    // Fades the board out, selects the shop, fades back in.
    void Transition(int to) override;
    void UnlockShop(int index) override;
    void ResetShop(bool leaveRunes) override;
    void SaveLevel(bool forceSave);
    bool LoadLevel();
    std::string GetSaveData() const;
    void ClearOldHighData();
    int GetHighestExisting() const;
    bool GetShopUnlocked(int index) const override;
    bool GetShopUnlockable(int index) const override;
    double GetCostToUnlock(int index) const override;
    // The gold per second a shop earned when it was last left; 0 outside the shops.
    double GetShopIncome(int index) const override;
    const std::vector<CenterToObject*>& Tiles() const override { return allSlots; }
    const CenterToObject* ForgeTile() const override { return displayObj; }
    engine::GameObject* BoardObject() const override { return GetGameObject(); }
    const std::vector<ForgeShop>& GetForgeShops() const override { return allForgeShops; }
    const std::string& SelectedShop() const override { return selectedShop; }
    int CurrentShop() const override { return currentShop; }
    bool GameStarted() const { return gameStarted; }

    void LoadSlotLevels();
    void SaveSlotLevels() override;
    void LoadRunes();
    void SaveRunes() override;
    void SetupRunes();
    void LoadLockedSlots();
    void SaveLockedSlots();
    void LockSlot(int index, bool locked) override;
    bool GetSlotLocked(int index) const override;
    // The filled rune texts ("effect|tier") of a runes text.
    static std::vector<Rune> GetRunesFromData(std::string_view data);
    bool HasRunes(int index) const override;
    // The shop's stored runes go back to the inventory; the board shown keeps its runes.
    void RemoveRunesFromShop(int index) override;
    // The cheapest forge upgrade of the current shop is affordable.
    bool CanAffordNextUpgrade() const;

    // ---- Items of the current shop
    const std::vector<ItemData>& allItems() const;
    const ItemData* GetItemData(int level) const;
    std::string GetName(int level) const override;
    ItemType GetItemType(int level) const override;
    int GetMaxIndex() const override;
    int HighestReached() const override { return highestReached; }
    int HighestThisRound() const { return highestThisRound; }
    // The mesh and colours of an item level; false (logged) for a level beyond the ladder.
    bool GetData(int level, engine::MeshPtr& mesh, ColourProfile& profile) const override;
    ColourProfile GetColourProfile(ItemColour mainColour, SecondaryColour bandingColour) const;
    ColourProfile GetColourProfile(const ItemData& itemData) const;
    // The all-zero profile past the current ladder.
    ColourProfile GetProfileAtIndex(int index) const;
    engine::Vector3 GetRotation(int level) const override;

    // ---- Slots
    CenterToObject* GetSlot(int index) const override;
    std::vector<int> GetAllEmptySlots() const;
    int GetEmptySlots() const override;

    // ---- Date text
    static std::string SaveDateTime(const engine::DateTime& dateTime);
    static engine::DateTime GetDateTime(std::string_view text, const engine::DateTime& defaultTime);

    // ---- Spawning and forge
    int EmptyForgeIndex() const override;
    void SetupSpeed(int level) override;
    void SetupGemChance(int level) override;
    void SetupDoubleChance(int level) override;
    void SetupLevelBoostChance(int level) override;
    void LoadForgeLevel(int level) override;
    bool IncreaseForgeLevel() override;
    void ResetDisplayObject() override;
    void SetDisplayIndex(int itemIndex) override;
    void SetLevelBoost(int boost) override;
    void ResetLevelBoost() override;
    void SetSpeedMultiplier(float value) override;
    void PauseSpawn(bool paused);
    bool TryAddItem();
    void FillSlots(int count);
    void FillSelectedSlots(int count) override;
    void FillShop();
    float GetNextSpawnRate();
    void RefreshSpawnRate() override { spawner.RefreshSpawnRate(); }
    void UpdateAllEmptySlots();
    void AccelerateForge();
    float SpawnTime() const { return spawner.Timer().SpawnTime(); }
    float CurrentTime() const { return spawner.Timer().CurrentTime(); }
    int currentStartIndex = 0;
    int ForgeStartIndex() const override { return currentStartIndex; }

    // ---- Income
    double GetMoneyEarnedAtLevel(int level) const override;
    double GlobalIncomeMultiplier() const override;
    double IncomeMultiplier() const override;
    double GetGoldPerSecond() const;
    double GetTotalGPS() const override;
    double GetTotalEarnings(double seconds) const override;
    void SetIncomeMultiplier(float value) override;
    void ActivateX2Boost() override { income.SetBoost(2); }
    void DeactivateX2Boost() override { income.SetBoost(1); }
    float EventMultiplier = 1;
    void IncreaseGlobalMult(int by) override;
    void AddHoursOfIncome(int hours) override;
    void AddMinutesOfIncome(int minutes);
    void ConsolidateIncome(double amount) override { income.Consolidate(amount); }
    double GetLastConsolidatedIncome() const override { return income.LastConsolidated(); }
    // The mean of the last (up to ten) seconds of the board's income.
    double AverageIncome() const;
    void ClearIncomeHistory() { income.ClearHistory(); }
    // A payment to show with the others at the next second.
    void AddPopoff(CenterToObject* slot, double amount, float mult) override { income.AddPopoff(slot, amount, mult); }
    std::size_t QueuedPopoffCount() const { return income.QueuedPopoffCount(); }
    void SetIncomeStyle(PopoffStyle style);
    void CycleIncomeStyle();
    PopoffStyle popoffStyle = PopoffStyle::Individual;
    PopoffStyle IncomeStyle() const override { return popoffStyle; }
    // A payment of the board into the wallet.
    void AddGold(double amount) override;
    double goldFromOtherShops = 0;
    double GoldFromOtherShops() const override { return goldFromOtherShops; }

    // ---- Merging
    bool Merge(CenterToObject* from, CenterToObject* to, bool silent, bool isAuto) override;
    // The highest level with two merge candidates: `to` its first tile in slot order, `from` its second.
    bool GetMergeable(CenterToObject*& from, CenterToObject*& to) const;
    bool AutoMerge(bool instant) override;
    // Flies `from` onto `to`, then merges them, unless merges are cancelled meanwhile.
    engine::Routine MergeItems(CenterToObject* from, CenterToObject* to, float speed, std::function<void()> onComplete);
    // Every animated merge running now ends without merging; later ones are not affected.
    void CancelMerges() { merging.CancelMerges(); }
    void CheckForAppendix() override;
    bool GetIsAppendix(int index) const override;
    void ResolveMerge();
    // The values in descending (SortList) or ascending order, equal values in their given order;
    // `indices` is emptied.
    static std::vector<int> SortList(std::vector<int>& indices);
    static std::vector<int> InverseSortList(std::vector<int>& indices);
    void MergeAddGem(CenterToObject* slot);
    void PlayMergeEffect(engine::Vector3 position);
    int mergeBoost = 0;
    void SetMergeBoost(int boost) override { mergeBoost = boost; }
    // Opens the slot menu of a tile; refused while spawning is paused (MergeManagerScreens.cpp).
    void SelectSlot(int index) override;
    void DeleteItem(CenterToObject* slot);

    // ---- Quick merge (the button)
    void QuickMergeItems();
    bool CanQuickMerge() const { return quickMerge.CanQuickMerge(); }
    bool QuickMergeWaiting() const { return quickMerge.Waiting(); }

    // ---- Offline progress
    void HandleReturnToShop(const engine::DateTime& timeLeft);
    engine::Routine ReturnToGame(double totalSeconds, bool firstOpen);
    double GetEarnings(double seconds) const;
    void CompileNotifications(std::vector<Notification>& notifications) override;
    void IncreaseOfflineTime(int by) override;
    void SetOfflineEarnings(float value) override { offlineMultiplier = value; }
    void SetOfflineRate(float rate) override { offlineSpawnRate = rate; }
    void SetAutoMergeTime(float time) override { minutesToAutoMerge = time; }
    float offlineSpawnRate = 0.05f;
    float minutesToAutoMerge = 0;
    float offlineMultiplier = 0.1f;
    int offlineMaxTime = 4;

    // ---- Options
    void LoadMods();
    void SetUseScientific(bool value);
    void SetShowModifiedPopoff(bool value);
    // The toggle means "hide the background".
    void SetShowBackground(bool value);
    void SetShowRunes(bool value);
    void SetSync(bool value);
    void SetPowerSaver(bool value);
    void SetMergeOffline(bool value);
    void SetUseOldShader(bool value);
    bool LowQuality() const override;
    // For good: on a device too slow for the effects.
    void LockToLowQuality();
    void RefreshAllSlots();
    engine::MaterialPtr MasterMaterial() const override;
    engine::MaterialPtr EmptyMaterial() const override { return emptyMaterial; }
    bool UseOldMaterial() const override { return options.UseOldMaterial(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    // Start-up, leave stamps and the routines
    engine::DateTime FindLeaveStamp(const engine::DateTime& now) const;
    void StampLeave();
    void HandleReturn(bool firstOpen);
    void SaveEverything();
    void EmptyAllSlots();
    std::vector<int> BoardLevels() const;
    const ForgeShop& Shop() const { return allForgeShops[static_cast<std::size_t>(currentShop)]; }
    engine::Routine AutoSave();
    engine::Routine FadeAndSelect(int to);
    engine::Routine FadeOverlay(float from, float to);
    void TakeOwnHighestIfUnknown();
    void MoveRunesToInventory(const ForgeShop& shop);
    engine::Routine UpdateEverySecond();
    void SpawnStep(float deltaTime);
    double SoulMultiplier() const;
    void ShowGlobalMult();
    void MakePopoffs();
    void ShowSecondsPopoffs();
    void ShowOfflineTime();

    // Stored keys (MergeManagerSaving.cpp): each key with the save value that mirrors it.
    int GetGlobalInt(std::string_view key, int defaultValue) const;
    void SetGlobalInt(std::string_view key, int value);
    std::string GetGlobalString(std::string_view key) const;
    void SetGlobalString(std::string_view key, std::string_view value);
    int GetShopInt(const ForgeShop& shop, std::string_view suffix, int defaultValue) const;
    void SetShopInt(const ForgeShop& shop, std::string_view suffix, int value);
    double GetShopDouble(const ForgeShop& shop, std::string_view suffix) const;
    void SetShopDouble(const ForgeShop& shop, std::string_view suffix, double value);
    std::string GetShopString(const ForgeShop& shop, std::string_view suffix) const;
    void SetShopString(const ForgeShop& shop, std::string_view suffix, std::string_view value);
    bool HasShopKey(const ForgeShop& shop, std::string_view suffix) const;
    static void WriteStore();
    // The save value of the given kind kept for a global key or a per-shop suffix.
    template <class Value>
    Value* KeptValue(std::string_view key) const;

    int currentShop = 0;
    std::string selectedShop = "weaponDravo";
    ForgeSpawner spawner{allSlots};
    int highestReached = 0;
    int highestThisRound = 0;
    // The current shop's records.
    ShopRecords records{
        [this](std::string_view suffix) { return GetShopString(Shop(), suffix); },
        [this](std::string_view suffix, std::string_view text) { SetShopString(Shop(), suffix, text); }};
    bool gameStarted = false;
    bool focussed = true;
    float timeNotFocussed = 0;

    BoardIncome income;
    ItemVisuals visuals;

    // Merging (MergeManagerMerging.cpp, MergeManagerQuickMerge.cpp)
    void FadeGemSprite(float deltaTime);
    void RestoreIfStillMerging(CenterToObject* tile);
    void ShowNewHighest(CenterToObject* tile);
    engine::Routine TriggerQuickMerge();
    engine::Routine QuickMerge();
    engine::Routine DisplayQuickMergeText(std::string text, float time);
    void ShowQuickMergeMessage(std::string text);
    MergingState merging;
    QuickMergeState quickMerge;

    // Offline progress (MergeManagerOffline.cpp)
    void ApplyOfflineBoard(const class OfflineBoard& board);

    // Options (MergeManagerOptions.cpp)
    StoredOptions::Storage OptionStorage();
    void SetOption(std::string_view key, int value) { options.Set(key, value); }
    // Clicks when the option changes.
    bool SwitchOption(bool& flag, bool value, std::string_view key);
    void ApplyPowerSaverFrameRate() const;
    void ShowBackground() const;
    StoredOptions options{OptionStorage()};
};
