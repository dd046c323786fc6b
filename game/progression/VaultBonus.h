#pragma once
// The occasional offer, in place of a gift, to double the vault's contents for a rewarded
// advert. Every gift opening counts down to the next offer (15 at first, then 12 to 24); it is
// made only for a vault of 501 to 12000 gems with an advert to show, and at most once between
// two claim-all.

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
class TypeRegistry;
}  // namespace engine
namespace Vorn::Save {
class SaveValueBool;
class SaveValueInt;
}  // namespace Vorn::Save
class UIScreen;

class VaultBonus : public engine::Behaviour {
    VORN_CLASS(VaultBonus, engine::Behaviour)

public:
    static constexpr const char* Placement = "Vault_Double";
    static constexpr int FirstCountdown = 15;
    static constexpr int SmallestVault = 501;
    static constexpr int LargestVault = 12000;

    static VaultBonus* Instance();

    // Each call counts one gift opening.
    bool ShouldOfferBonus();
    void Open();
    // The watch button.
    void Double();
    void Claim();
    void ResetAfterClaim();

    bool HasClaimed() const;
    int CountToNext() const;

    UIScreen* screen = nullptr;
    engine::Text* beforeText = nullptr;
    engine::Text* afterText = nullptr;
    engine::Event<> onClaimAction;

    // Filled by the save registry.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueBool* saveHasClaimed = nullptr;
    Vorn::Save::SaveValueInt* saveCountToNext = nullptr;

protected:
    void Awake() override;
};
