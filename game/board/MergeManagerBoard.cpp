// Start-up, shop selection and unlocking, the per-shop records, autosave, focus and pause.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/BoardEvents.h"
#include "game/board/BoardRecords.h"
#include "game/board/CenterToObject.h"
#include "game/board/ForgeUpgrades.h"
#include "game/board/MergeManager.h"
#include "game/board/MultPopoff.h"
#include "game/board/Popoff.h"
#include "game/board/Pulsar.h"
#include "game/board/RuneInventory.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/core/SceneInstance.h"
#include "game/save/PersistentSaveLoad.h"
#include "game/save/SaveBridgeHooks.h"
#include "game/save/SaveValueStringDictionary.h"

namespace {

constexpr float FadeSeconds = 0.33f;

engine::DateTime Now() { return engine::Clock::ResistantNow(); }

double SecondsBetween(const engine::DateTime& from, const engine::DateTime& to) {
    return static_cast<double>((to - from).Ticks()) / engine::TimeSpan::TicksPerSecond;
}

}  // namespace

MergeManager* MergeManager::Instance() { return SceneInstance<MergeManager>::Get(); }

// ---- Start-up

void MergeManager::Awake() {
    // The bridge's forced saves and its first-launch stamp go through the board.
    SaveBridgeHooks& hooks = SaveBridgeHooks::Current();
    hooks.saveLevel = [](bool forceSave) {
        if (MergeManager* board = Instance(); board && !board->allForgeShops.empty()) board->SaveLevel(forceSave);
    };
    hooks.saveDateTime = [](engine::DateTime dateTime) { return SaveDateTime(dateTime); };
}

void MergeManager::Start() {
    Init();
    if (allForgeShops.empty()) return;
    engine::Application::SetSleepTimeout(engine::Application::NeverSleep);
    PersistentSaveLoad::Instance();
    LoadSlotLevels();
    LoadRunes();
    SetupRunes();
    if (!spawner.Timer().Paused()) {
        const engine::DateTime now = Now();
        const engine::DateTime stamp = FindLeaveStamp(now);
        StartCoroutine(ReturnToGame(SecondsBetween(stamp, now) - timeNotFocussed, true));
        HandleReturnToShop(stamp);
    }
    StartCoroutine(UpdateEverySecond());
    StartCoroutine(AutoSave());
    gameStarted = true;
}

void MergeManager::Init() {
    SceneInstance<MergeManager>::Store(this);
    visuals = ItemVisuals(allItemMeshes, colourWrappers, secondaryWrappers);
    MakePopoffs();
    for (std::size_t i = 0; i < allSlots.size(); ++i) allSlots[i]->SetupSlot(static_cast<int>(i));
    engine::Application::SetTargetFrameRate(60);
    try {
        LoadMods();
    } catch (const std::exception&) {
        engine::Log::Warning("Failed to load settings");
    }
    if (allForgeShops.empty()) {
        engine::Log::Error("The board has no shops: nothing to show");
        return;
    }
    const int lastShop = GetGlobalInt("lastShop", 0);
    const bool known = lastShop >= 0 && lastShop < static_cast<int>(allForgeShops.size());
    if (!known)
        engine::Log::Warning("Stored last shop " + std::to_string(lastShop) + " is not a shop; shop 0 is shown");
    SelectShop(known && GetShopUnlocked(lastShop) ? lastShop : 0, false);
}

void MergeManager::MakePopoffs() {
    if (!popoffParent || !popoffTemplate.build) return;
    for (CenterToObject* slot : allSlots) {
        auto* popoff = engine::Instantiate<Popoff>(popoffTemplate, popoffParent);
        auto* mult =
            multPopoffTemplate.build ? engine::Instantiate<MultPopoff>(multPopoffTemplate, popoffParent) : nullptr;
        slot->SetPopoffs(popoff, mult);
    }
}

engine::DateTime MergeManager::FindLeaveStamp(const engine::DateTime& now) const {
    if (HasShopKey(Shop(), "Left")) return GetDateTime(records.LeaveStamp(), now);
    if (currentShop == 0) return GetDateTime(GetGlobalString("timeLeft"), now);
    return now;
}

void MergeManager::StampLeave() {
    const std::string now = SaveDateTime(Now());
    SetGlobalString("timeLeft", now);
    records.StampLeave(now);
}

// ---- Shops

void MergeManager::SelectShop(int index, bool resetting) {
    if (allForgeShops.empty()) return;
    if (index > GetGlobalInt("highestShopEver", 0)) SetGlobalInt("highestShopEver", index);
    if (GetGlobalInt("NeedsReset", 1) > 0) {
        ClearOldHighData();
        SetGlobalInt("NeedsReset", 0);
    }
    if (gameStarted && !resetting) {
        SaveLevel(true);
        records.StampLeave(SaveDateTime(Now()));
    }
    currentShop = std::clamp(index, 0, static_cast<int>(allForgeShops.size()) - 1);
    const ForgeShop& shop = Shop();
    selectedShop = shop.id;
    if (backgroundImage) backgroundImage->spriteName = shop.backgroundImage;
    engine::Log::Info(selectedShop);
    income.SetIncomeStart(shop.incomeStartIndex);
    CancelMerges();
    if (!upgradeController) upgradeController = GetComponent<ForgeUpgrades>();
    if (upgradeController) upgradeController->Setup(shop.upgradeCostStart, shop.upgradeCostExpMult);
    highestReached = GetShopInt(shop, "Max", 0);
    // A missing or cleared entry becomes the highest item of this shop's own board once it is
    // shown: the board just left must not count towards unlocking the next shop.
    highestThisRound = GetShopInt(shop, "HighestThisRound", -1);
    LoadLockedSlots();
    SetDisplayIndex(currentStartIndex);

    if (currentShop != 0 && GetShopInt(shop, "Unlocked", 0) <= 0) {
        EmptyAllSlots();
        TakeOwnHighestIfUnknown();
        SetShopInt(shop, "Unlocked", 1);
        SaveLevel(true);
    } else {
        if (!LoadLevel()) EmptyAllSlots();
        TakeOwnHighestIfUnknown();
        if (!resetting && gameStarted) HandleReturnToShop(GetDateTime(records.LeaveStamp(), Now()));
    }

    goldFromOtherShops = 0;
    for (int i = 0; i < static_cast<int>(allForgeShops.size()); ++i)
        if (i != currentShop && GetShopUnlocked(i)) goldFromOtherShops += GetShopDouble(allForgeShops[i], "GPS");
    if (gameStarted) {
        LoadSlotLevels();
        LoadRunes();
        SetupRunes();
    }
    CheckForAppendix();
    RefreshSpawnRate();
}

void MergeManager::TakeOwnHighestIfUnknown() {
    if (highestThisRound < 0) highestThisRound = GetHighestExisting();
}

void MergeManager::ClearOldHighData() {
    for (const ForgeShop& shop : allForgeShops) SetShopInt(shop, "HighestThisRound", -1);
}

int MergeManager::GetHighestExisting() const {
    int highest = 0;
    for (const CenterToObject* slot : allSlots)
        if (slot->IsActive()) highest = std::max(highest, slot->ItemIndex());
    return highest;
}

bool MergeManager::GetShopUnlocked(int index) const {
    if (index == 0) return true;
    if (index < 0 || index >= static_cast<int>(allForgeShops.size())) return false;
    return GetShopInt(allForgeShops[static_cast<std::size_t>(index)], "Unlocked", 0) > 0;
}

bool MergeManager::GetShopUnlockable(int index) const {
    if (index == 0) return true;
    if (index < 0 || index >= static_cast<int>(allForgeShops.size())) return false;
    const ForgeShop& shop = allForgeShops[static_cast<std::size_t>(index)];
    if (!GetShopUnlocked(shop.shopReqToUnlock)) return false;
    if (shop.shopReqToUnlock < 0 || shop.shopReqToUnlock >= static_cast<int>(allForgeShops.size())) return false;
    return GetShopInt(allForgeShops[static_cast<std::size_t>(shop.shopReqToUnlock)], "HighestThisRound", 0) >=
           shop.minUnlockReq;
}

double MergeManager::GetCostToUnlock(int index) const {
    if (index < 0 || index >= static_cast<int>(allForgeShops.size())) return 0;
    return allForgeShops[static_cast<std::size_t>(index)].unlockCost;
}

double MergeManager::GetShopIncome(int index) const {
    if (index < 0 || index >= static_cast<int>(allForgeShops.size())) return 0;
    return GetShopDouble(allForgeShops[static_cast<std::size_t>(index)], "GPS");
}

void MergeManager::UnlockShop(int index) {
    if (index < 0 || index >= static_cast<int>(allForgeShops.size())) return;
    const ForgeShop& shop = allForgeShops[static_cast<std::size_t>(index)];
    SetShopInt(shop, "Unlocked", 1);
    SetShopString(shop, "", "");
    if (GetGlobalInt("highestShopEver", 0) < index) SetGlobalInt("highestShopEver", index);
}

void MergeManager::ResetShop(bool leaveRunes) {
    for (std::size_t i = 0; i < allForgeShops.size(); ++i) {
        const ForgeShop& shop = allForgeShops[i];
        SetShopInt(shop, "Unlocked", 0);
        SetShopInt(shop, "HighestThisRound", 0);
        SetShopDouble(shop, "GPS", 0);
        SetShopString(shop, "", "");
        if (i > 0 && !leaveRunes) MoveRunesToInventory(shop);
        if (RuneInventory* runes = RuneInventory::Find()) runes->Save();
    }
    EmptyAllSlots();
    if (incomeDisplay) incomeDisplay->GetGameObject()->SetActive(false);
    highestThisRound = 0;
    SaveLevel(true);
    SelectShop(0, true);
    ClearIncomeHistory();
    goldFromOtherShops = 0;
}

void MergeManager::MoveRunesToInventory(const ForgeShop& shop) {
    RuneInventory* inventory = RuneInventory::Find();
    if (!inventory) {
        engine::Log::Error("No rune inventory: the runes of " + shop.id + " stay with the shop");
        return;
    }
    for (const Rune& rune : GetRunesFromData(GetShopString(shop, "Runes")))
        inventory->AddRune(rune.runeEffect, rune.runeTier);
    SetShopString(shop, "Runes", "");
}

void MergeManager::RemoveRunesFromShop(int index) {
    if (index < 0 || index >= static_cast<int>(allForgeShops.size())) return;
    MoveRunesToInventory(allForgeShops[static_cast<std::size_t>(index)]);
    if (RuneInventory* runes = RuneInventory::Find()) runes->Save();
}

bool MergeManager::CanAffordNextUpgrade() const {
    const CurrencyController* wallet = CurrencyController::Instance();
    return upgradeController && wallet &&
           upgradeController->GetCheapestUpgrade() <= wallet->GetCurrency(Currency::Gold);
}

// ---- Switching shops

void MergeManager::Transition(int to) { StartCoroutine(FadeAndSelect(to)); }

engine::Routine MergeManager::FadeAndSelect(int to) {
    if (overlay) {
        overlay->GetGameObject()->SetActive(true);
        overlay->color.a = 0;
    }
    co_await engine::NextFrame{};
    co_await FadeOverlay(0, 1);
    co_await engine::WaitForSeconds{0.5f};
    SelectShop(to, false);
    co_await FadeOverlay(1, 0);
    ClearIncomeHistory();
    if (incomeDisplay) incomeDisplay->Display(CurrencyController::FormatToString(GetShopDouble(Shop(), "GPS")));
    co_await engine::WaitForSeconds{FadeSeconds};
    if (overlay) overlay->GetGameObject()->SetActive(false);
}

engine::Routine MergeManager::FadeOverlay(float from, float to) {
    for (float t = 0; t < 1; t += engine::Time::DeltaTime() / FadeSeconds) {
        if (overlay) overlay->color.a = from + (to - from) * t;
        co_await engine::NextFrame{};
    }
    if (overlay) overlay->color.a = to;
}

// ---- Board records

void MergeManager::EmptyAllSlots() {
    for (CenterToObject* slot : allSlots) slot->SetupEmpty();
}

std::vector<int> MergeManager::BoardLevels() const {
    std::vector<int> levels;
    for (const CenterToObject* slot : allSlots)
        levels.push_back(BoardRecords::ParseInt(slot->GetSaveData()).value_or(-1));
    return levels;
}

std::string MergeManager::GetSaveData() const { return BoardRecords::JoinBoard(BoardLevels()); }

void MergeManager::SaveLevel(bool forceSave) {
    if (allForgeShops.empty()) return;
    const ForgeShop& shop = Shop();
    SetGlobalInt("lastShop", currentShop);
    SetShopInt(shop, "Max", highestReached);
    records.SaveBoard(BoardLevels());
    SetShopInt(shop, "HighestThisRound", highestThisRound);
    SetShopDouble(shop, "GPS", GetTotalGPS());
    if (forceSave) WriteStore();
}

bool MergeManager::LoadLevel() {
    const ForgeShop& shop = Shop();
    if (!HasShopKey(shop, "") && !(saveShopData && saveShopData->IsPopulated())) return false;
    const auto levels = records.Board(allSlots.size());
    if (!levels) return false;
    const int last = GetMaxIndex();
    for (std::size_t i = 0; i < allSlots.size(); ++i) {
        if (!(*levels)[i]) {
            allSlots[i]->SetupEmpty();
            continue;
        }
        int level = *(*levels)[i];
        if (level > last) {
            engine::Log::Warning("Stored item level " + std::to_string(level) + " of " + shop.id +
                                 " is beyond its ladder; its last item is shown");
            level = last;
        }
        allSlots[i]->SetupAtIndex(level, false);
    }
    return true;
}

void MergeManager::LoadSlotLevels() {
    const auto levels = records.SlotLevels(allSlots.size());
    for (std::size_t i = 0; i < allSlots.size(); ++i) allSlots[i]->LoadSlotAtLevel(levels[i]);
}

void MergeManager::SaveSlotLevels() {
    std::vector<int> levels;
    for (const CenterToObject* slot : allSlots) levels.push_back(slot->SlotLevel());
    records.SaveSlotLevels(levels);
}

void MergeManager::LoadLockedSlots() {
    records.LoadLockedSlots();
    for (std::size_t i = 0; i < allSlots.size(); ++i) allSlots[i]->SetLocked(GetSlotLocked(static_cast<int>(i)));
}

void MergeManager::SaveLockedSlots() { records.SaveLockedSlots(); }

void MergeManager::LockSlot(int index, bool locked) {
    records.Lock(index, locked);
    if (CenterToObject* slot = GetSlot(index)) slot->SetLocked(locked);
    SaveLockedSlots();
}

bool MergeManager::GetSlotLocked(int index) const { return records.IsLocked(index); }

void MergeManager::LoadRunes() {
    for (CenterToObject* slot : allSlots) slot->LoadRunes("");
    for (const auto& record : records.Runes(allSlots.size()))
        allSlots[static_cast<std::size_t>(record.slot)]->LoadRunes(record.sockets);
}

void MergeManager::SaveRunes() {
    std::vector<BoardRecords::RuneRecord> filled;
    for (std::size_t i = 0; i < allSlots.size(); ++i)
        if (allSlots[i]->GetHasRune()) filled.push_back({static_cast<int>(i), allSlots[i]->SaveRunes()});
    records.SaveRunes(filled);
}

void MergeManager::SetupRunes() {
    for (CenterToObject* slot : allSlots) slot->RefreshRunes();
}

std::vector<Rune> MergeManager::GetRunesFromData(std::string_view data) {
    std::vector<Rune> runes;
    for (const std::string& text : BoardRecords::RuneTextsOf(data)) runes.emplace_back(text);
    return runes;
}

bool MergeManager::HasRunes(int index) const {
    if (index < 0 || index >= static_cast<int>(allForgeShops.size())) return false;
    return !GetShopString(allForgeShops[static_cast<std::size_t>(index)], "Runes").empty();
}

// ---- Items and slots

const std::vector<ItemData>& MergeManager::allItems() const { return Shop().shopItems; }

const ItemData* MergeManager::GetItemData(int level) const {
    if (allForgeShops.empty() || level < 0 || level >= static_cast<int>(allItems().size())) return nullptr;
    return &allItems()[static_cast<std::size_t>(level)];
}

std::string MergeManager::GetName(int level) const {
    const ItemData* item = GetItemData(level);
    return item ? item->itemName : std::string();
}

ItemType MergeManager::GetItemType(int level) const {
    const ItemData* item = GetItemData(level);
    return item ? item->itemType : ItemType::Dagger;
}

bool MergeManager::GetData(int level, engine::MeshPtr& mesh, ColourProfile& profile) const {
    if (allForgeShops.empty()) return false;
    return visuals.GetData(allItems(), level, profile, mesh);
}

ColourProfile MergeManager::GetColourProfile(ItemColour mainColour, SecondaryColour bandingColour) const {
    return visuals.GetColourProfile(mainColour, bandingColour);
}

ColourProfile MergeManager::GetColourProfile(const ItemData& itemData) const {
    return visuals.GetColourProfile(itemData);
}

ColourProfile MergeManager::GetProfileAtIndex(int index) const {
    return allForgeShops.empty() ? ColourProfile{} : visuals.GetProfileAtIndex(allItems(), index);
}

engine::Vector3 MergeManager::GetRotation(int level) const {
    return allForgeShops.empty() ? engine::Vector3() : visuals.GetRotation(allItems(), level);
}

int MergeManager::GetMaxIndex() const { return allForgeShops.empty() ? 0 : static_cast<int>(allItems().size()) - 1; }

CenterToObject* MergeManager::GetSlot(int index) const {
    return index >= 0 && index < static_cast<int>(allSlots.size()) ? allSlots[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

std::vector<int> MergeManager::GetAllEmptySlots() const {
    std::vector<int> empty;
    for (std::size_t i = 0; i < allSlots.size(); ++i)
        if (allSlots[i]->State() == TileState::Empty) empty.push_back(static_cast<int>(i));
    return empty;
}

int MergeManager::GetEmptySlots() const { return static_cast<int>(GetAllEmptySlots().size()); }

std::string MergeManager::SaveDateTime(const engine::DateTime& dateTime) {
    return BoardRecords::SaveDateTime(dateTime);
}

engine::DateTime MergeManager::GetDateTime(std::string_view text, const engine::DateTime& defaultTime) {
    return BoardRecords::GetDateTime(text, defaultTime);
}

// ---- Autosave, focus and pause

engine::Routine MergeManager::AutoSave() {
    for (;;) {
        co_await engine::WaitForSeconds{5};
        if (!gameStarted) continue;
        SaveLevel(false);
        StampLeave();
    }
}

void MergeManager::SaveEverything() {
    SaveLevel(true);
    StampLeave();
    WriteStore();
}

void MergeManager::HandleReturn(bool firstOpen) {
    const engine::DateTime now = Now();
    const engine::DateTime stamp = FindLeaveStamp(now);
    StartCoroutine(ReturnToGame(SecondsBetween(stamp, now) - timeNotFocussed, firstOpen));
    HandleReturnToShop(stamp);
    StampLeave();
}

void MergeManager::OnApplicationFocus(bool hasFocus) {
    focussed = hasFocus;
    if (!gameStarted) return;
    if (!hasFocus) {
        timeNotFocussed = 0;
        SaveEverything();
        return;
    }
    HandleReturn(false);
    timeNotFocussed = 0;
}

void MergeManager::OnApplicationPause(bool paused) {
    if (paused) {
        if (gameStarted) SaveEverything();
        BoardEvents::Current().appPaused.Invoke(true);
        return;
    }
    BoardEvents::Current().appPaused.Invoke(false);
    if (gameStarted && !spawner.Timer().Paused()) HandleReturn(false);
}

void MergeManager::Update() {
    if (!focussed) timeNotFocussed += engine::Time::DeltaTime();
    SpawnStep(engine::Time::DeltaTime());
    FadeGemSprite(engine::Time::DeltaTime());
}
