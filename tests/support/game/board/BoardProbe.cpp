/*
 * Each method forwards to the one board that MergeManager::Instance() returns, through its methods
 * or straight to its fields, and keeps no state of its own.
 */
#include "support/game/board/BoardProbe.h"

#include "game/board/MergeManager.h"

namespace testing_support {
namespace {

// Looked up anew for every call, so no reference to a board outlives its scene here. The pointer
// is dereferenced as it comes, so a scene with a board must be loaded first.
MergeManager& Board() { return *MergeManager::Instance(); }

}  // namespace

float BoardProbe::SpawnTime() { return Board().SpawnTime(); }

void BoardProbe::PauseForge() { Board().PauseSpawn(true); }

void BoardProbe::SelectShop(int index) { Board().SelectShop(index, false); }

int BoardProbe::HighestThisRound() { return Board().HighestThisRound(); }

std::string BoardProbe::BoardText() { return Board().GetSaveData(); }

void BoardProbe::SetGoldFromOtherShops(double goldPerSecond) { Board().goldFromOtherShops = goldPerSecond; }

int BoardProbe::OfflineMaxHours() { return Board().offlineMaxTime; }

float BoardProbe::MinutesToAutoMerge() { return Board().minutesToAutoMerge; }

float BoardProbe::OfflineMultiplier() { return Board().offlineMultiplier; }

float BoardProbe::OfflineSpawnRate() { return Board().offlineSpawnRate; }

int BoardProbe::MergeBoost() { return Board().mergeBoost; }

void BoardProbe::SetPowerSaver(bool value) { Board().SetPowerSaver(value); }

// Writes the field directly, so nothing else on the board is told of the change.
void BoardProbe::SetPopoffStyle(PopoffStyle style) { Board().popoffStyle = style; }

engine::GameObject& BoardProbe::PopoffParent() { return *Board().popoffParent; }

}  // namespace testing_support
