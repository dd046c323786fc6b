#include "game/progression/RewardServiceTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveValueKinds.h"
#include "game/progression/Vault.h"

void RegisterRewardServiceTypes(engine::TypeRegistry& registry) {
    using Vorn::Save::ManagedSaveValueAttribute;
    registry.Class<Vault>("Vault")
        .Field("saveVaultClaims", &Vault::saveVaultClaims)
        .Attr(ManagedSaveValueAttribute{"VaultClaims"})
        .Field("saveGemsToday", &Vault::saveGemsToday)
        .Attr(ManagedSaveValueAttribute{"VaultGemsToday"})
        .Field("saveGemsInVault", &Vault::saveGemsInVault)
        .Attr(ManagedSaveValueAttribute{"VaultGemsInVault"})
        .Field("saveToday", &Vault::saveToday)
        .Attr(ManagedSaveValueAttribute{"VaultToday"})
        .Field("saveClaimTime", &Vault::saveClaimTime)
        .Attr(ManagedSaveValueAttribute{"VaultClaimTime"})
        .Field("saveTenClaimTime", &Vault::saveTenClaimTime)
        .Attr(ManagedSaveValueAttribute{"VaultTenClaimTime"})
        .Field("saveAllowClaimWithAd", &Vault::saveAllowClaimWithAd)
        .Attr(ManagedSaveValueAttribute{"VaultAllowClaimWithAd"});
}
