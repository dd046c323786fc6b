#pragma once
// The gem intake of play. Gems up to today's cap go to the wallet, the rest into the vault. The
// player empties the vault (claim-all, from 30 gems), which doubles the cap for good, or takes
// 10 gems from it for a rewarded advert at most once every fifteen minutes of the
// clock-change-resistant clock. Today's count restarts on the first check after the local date
// changes (at most ten seconds late while playing). Going to the background schedules the
// evening reminder once the vault ever overflowed. A merge's won gem comes in through the
// board's events; every call of the intake is also recorded in order.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
class TypeRegistry;
}  // namespace engine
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
    static constexpr const char* ClaimTenPlacement = "Return_Claim_Ten";
    static constexpr int ReminderNotification = 4;

    static Vault* Instance();

    void AddGems(int count, std::string_view sourceId, std::string_view itemType);
    void AddGemsToVault(int count);
    void DoubleVaultContents();
    void ClaimGems();
    void ClaimTen();
    // Pays up to ten gems still in the vault; an empty vault pays nothing and starts no cooldown.
    void ProcessClaimTen();

    // Idempotent; every operation runs it first.
    void Setup();
    void SetupButtons();
    void CheckTime();
    static std::string FormatMMSS(engine::TimeSpan span);

    int MaxDailyGems() const;
    int CurrentGems() const { return gemsInVault; }
    int GemsInVault() const;
    int GemsEarnedToday() const { return gemsEarnedToday; }
    int TimesClaimed() const { return timesClaimed; }
    bool ClaimTenCoolingDown() const { return resettingTenTimer; }
    engine::DateTime TenGemClaimTimer() const { return tenGemClaimTimer; }
    bool AllowClaimWithAd() const;
    const std::vector<GemsAdded>& Calls() const { return calls; }

    int maxDailyGems = 30;

    // Scene data; every part may be absent.
    engine::Text* dailyGems = nullptr;
    engine::Text* secondDaily = nullptr;
    engine::Text* vaultGems = nullptr;
    engine::Text* secondDisplay = nullptr;
    engine::Text* claimTenCount = nullptr;
    engine::GameObject* needsFifty = nullptr;
    engine::Slider* dailyGemsSlider = nullptr;
    engine::Button* claimTen = nullptr;
    engine::Button* claimAll = nullptr;

    // Filled by the save registry, their keys in Vault.cpp.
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
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void LoadToday();
    void DecideClaimWithAd(bool returningPlayer);
    void LoadCooldown();
    void StoreToday();
    void StoreGemsInVault();
    void ShowDaily();
    void ShowVault();
    void ShowCooldown();
    bool ClaimTenReady() const;
    void StartCooldown();
    void ScheduleReminder() const;
    engine::Routine EverySecond();

    int timesClaimed = 0;
    int gemsInVault = 0;
    int gemsEarnedToday = 0;
    engine::DateTime today;
    engine::DateTime tenGemClaimTimer;
    bool resettingTenTimer = false;
    bool setup = false;
    std::vector<GemsAdded> calls;
    engine::EventHandle mergeGemWon;
};
