#pragma once
// The gem intake of play. There is no daily cap or vault screen: every gem found goes to the
// wallet; gems put straight into the vault are kept there. Both kinds of call are recorded in
// order. A merge's won gem comes in through the board's events.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class TypeRegistry;
}
namespace Vorn::Save {
class SaveValueBool;
class SaveValueInt;
class SaveValueString;
}  // namespace Vorn::Save

class Vault : public engine::Behaviour {
    VORN_CLASS(Vault, engine::Behaviour)

public:
    struct GemsAdded {
        int count = 0;
        std::string sourceId;  // empty for gems put straight into the vault
        std::string itemType;
    };

    static Vault* Instance();

    void AddGems(int count, std::string_view sourceId, std::string_view itemType);
    void AddGemsToVault(int count);

    int GemsInVault() const;
    const std::vector<GemsAdded>& Calls() const { return calls; }

    // Filled by the save registry, their keys in Vault.cpp; the vault's own screen uses all but
    // the gems in the vault.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueInt* saveGemsInVault = nullptr;
    Vorn::Save::SaveValueInt* saveVaultClaims = nullptr;
    Vorn::Save::SaveValueInt* saveGemsToday = nullptr;
    Vorn::Save::SaveValueString* saveToday = nullptr;
    Vorn::Save::SaveValueString* saveClaimTime = nullptr;
    Vorn::Save::SaveValueString* saveTenClaimTime = nullptr;
    Vorn::Save::SaveValueBool* saveAllowClaimWithAd = nullptr;

protected:
    void Awake() override;

private:
    std::vector<GemsAdded> calls;
    engine::EventHandle mergeGemWon;
};
