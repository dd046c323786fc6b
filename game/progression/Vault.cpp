#include "game/progression/Vault.h"

#include <algorithm>

#include "game/board/BoardEvents.h"
#include "game/board/wallet/GemManager.h"
#include "game/core/SceneInstance.h"
#include "game/save/SaveManager.h"

namespace {

constexpr const char* GemsInVaultKey = "gemsInVault";

}  // namespace

Vault* Vault::Instance() { return SceneInstance<Vault>::Get(); }

void Vault::Awake() {
    mergeGemWon = BoardEvents::Current().mergeGemWon.Subscribe([this] { AddGems(1, "merge", "Misc"); });
}

void Vault::AddGems(int count, std::string_view sourceId, std::string_view itemType) {
    calls.push_back({count, std::string(sourceId), std::string(itemType)});
    GemManager::AddGems(static_cast<float>(count), sourceId, itemType);
}

void Vault::AddGemsToVault(int count) {
    calls.push_back({count, {}, {}});
    SaveManager::SetInt(GemsInVaultKey, GemsInVault() + count, saveGemsInVault);
}

int Vault::GemsInVault() const { return std::max(0, SaveManager::GetInt(GemsInVaultKey, 0, saveGemsInVault)); }
