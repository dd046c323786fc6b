/*
 * Gives whole-game tests access to the board by passing their calls to the MergeManager behind
 * Get(), which must exist by then. AddBare and the two-argument SetGoldFromOtherShops are the
 * exceptions: the one makes a second board, the other works on whichever board it is handed. The
 * two Store methods write through SaveManager into save values that the board itself owns.
 */
#include "support/game/board/SceneBoard.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/board/MergeManager.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveValueIntDictionary.h"
#include "game/save/SaveValueStringDictionary.h"

namespace testing_support {

MergeManager& SceneBoard::Get() { return *MergeManager::Instance(); }

// The board sits on the new object, and nothing here remembers it. Keep the returned reference to
// address this board, since the other methods ask Get() for theirs.
MergeManager& SceneBoard::AddBare(const std::string& objectName) {
    return *engine::GameObject::Create(objectName)->AddComponent<MergeManager>();
}

void SceneBoard::PauseForge(bool paused) { Get().PauseSpawn(paused); }

bool SceneBoard::TryAddItem() { return Get().TryAddItem(); }

float SceneBoard::SpawnTime() { return Get().SpawnTime(); }

float SceneBoard::TimerTime() { return Get().CurrentTime(); }

engine::GameObject& SceneBoard::Countdown() { return *Get().countdownSlider->GetGameObject(); }

std::string SceneBoard::Text() { return Get().GetSaveData(); }

void SceneBoard::SelectShop(int index) { Get().SelectShop(index, false); }

// Returns the board's own entry, so an edit changes the board in place. A negative index turns
// into a huge size_t, so at() rejects it just like one past the end.
ForgeShop& SceneBoard::EditShop(int index) { return Get().allForgeShops.at(static_cast<std::size_t>(index)); }

void SceneBoard::DeleteItem(CenterToObject& tile) { Get().DeleteItem(&tile); }

void SceneBoard::RefreshRunes() { Get().SetupRunes(); }

void SceneBoard::QuickMerge() { Get().QuickMergeItems(); }

double SceneBoard::ItemsGoldPerSecond() { return Get().GetGoldPerSecond(); }

void SceneBoard::ReturnToShop(const engine::DateTime& timeLeft) { Get().HandleReturnToShop(timeLeft); }

void SceneBoard::SetGoldFromOtherShops(MergeManager& board, double goldPerSecond) {
    board.goldFromOtherShops = goldPerSecond;
}

void SceneBoard::SetGoldFromOtherShops(double goldPerSecond) { SetGoldFromOtherShops(Get(), goldPerSecond); }

int SceneBoard::HighestThisRound() { return Get().HighestThisRound(); }

int SceneBoard::OfflineMaxHours() { return Get().offlineMaxTime; }

float SceneBoard::MinutesToAutoMerge() { return Get().minutesToAutoMerge; }

float SceneBoard::OfflineMultiplier() { return Get().offlineMultiplier; }

float SceneBoard::OfflineSpawnRate() { return Get().offlineSpawnRate; }

int SceneBoard::MergeBoost() { return Get().mergeBoost; }

void SceneBoard::SetPowerSaver(bool value) { Get().SetPowerSaver(value); }

void SceneBoard::SetUseOldShader(bool value) { Get().SetUseOldShader(value); }

void SceneBoard::SetPopoffStyle(PopoffStyle style) { Get().popoffStyle = style; }

engine::GameObject& SceneBoard::PopoffParent() { return *Get().popoffParent; }

NewItemDisplay& SceneBoard::Reveal() { return *Get().newItemScreen; }

// The last argument picks the save value that takes the entry, here the one the board holds for
// these levels. For a shop with the id "alpha" the key is "alphaHighestThisRound".
void SceneBoard::StoreHighestThisRound(std::string_view key, int level) {
    SaveManager::SetInt(key, level, Get().saveHighestShopItemThisRound);
}

void SceneBoard::StoreShopRunes(std::string_view key, std::string_view runesText) {
    SaveManager::SetString(key, runesText, Get().saveShopsRunes);
}

}  // namespace testing_support
