#include "game/progression/Vault.h"

#include <algorithm>

#include "engine/reflection/TypeRegistry.h"
#include "game/board/BoardEvents.h"
#include "game/board/wallet/GemManager.h"
#include "game/core/SceneInstance.h"
#include "game/save/SaveManager.h"
#include "game/save/StoredKeys.h"

namespace {

constexpr const char* GemsInVaultKey = "gemsInVault";

constexpr StoredKey<Vault> VaultKeys[] = {
    {"saveVaultClaims", &Vault::saveVaultClaims, "VaultClaims"},
    {"saveGemsToday", &Vault::saveGemsToday, "VaultGemsToday"},
    {"saveGemsInVault", &Vault::saveGemsInVault, "VaultGemsInVault", GemsInVaultKey},
    {"saveToday", &Vault::saveToday, "VaultToday"},
    {"saveClaimTime", &Vault::saveClaimTime, "VaultClaimTime"},
    {"saveTenClaimTime", &Vault::saveTenClaimTime, "VaultTenClaimTime"},
    {"saveAllowClaimWithAd", &Vault::saveAllowClaimWithAd, "VaultAllowClaimWithAd"},
};

Vorn::Save::SaveValueInt* KeptGemsInVault(const Vault& vault) {
    return StoredValue<Vorn::Save::SaveValueInt>(vault, VaultKeys, GemsInVaultKey);
}

}  // namespace

void Vault::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<Vault>("Vault"), VaultKeys);
}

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
    SaveManager::SetInt(GemsInVaultKey, GemsInVault() + count, KeptGemsInVault(*this));
}

int Vault::GemsInVault() const { return std::max(0, SaveManager::GetInt(GemsInVaultKey, 0, KeptGemsInVault(*this))); }
