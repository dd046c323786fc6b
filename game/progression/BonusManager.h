#pragma once
// The bonus screen's three bonuses: fill the board (then a ten-minute cooldown), automatic
// merging for a while (by advert, or bought for 15 gems) and double income for fifteen minutes
// a grant. The fill cooldown's and the double income's ends are stored, so a restart picks both
// up; badges show the running times, and onSetNotify nudges the player to the screen while
// nothing runs.

#include <string_view>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
class Text;
class TypeRegistry;
}  // namespace engine
namespace Vorn::Save {
class SaveValueString;
}
class AutoMerger;
class UIScreen;

class BonusManager : public engine::Behaviour {
    VORN_CLASS(BonusManager, engine::Behaviour)

public:
    static constexpr int AutoMergeGemCost = 15;
    static constexpr int FillCount = 12;
    static constexpr double NudgeAfterSeconds = 30;
    static constexpr float NudgeTimerSeconds = 60;

    static BonusManager* Instance();

    // ---- The screen's buttons
    void OpenMenu();
    void Fill();
    void AutoMerge();
    void Double();
    void BuyAutoMerge();

    // ---- The grants
    void ActivateFill();
    void ActivateAutoMerge(bool fromGems);
    void ActivateDoubleBoost(int minutes);

    void UpdateNotification();

    static bool AdIsLoaded();
    static bool CanSkipAds();
    bool IsAnyBonusActive() const { return isFillCoolingDown || autoMerging || isDoubleActive; }
    bool IsFillCoolingDown() const { return isFillCoolingDown; }
    bool IsDoubleActive() const { return isDoubleActive; }
    bool IsAutoMerging() const { return autoMerging; }
    engine::DateTime FillRefreshTime() const { return fillRefreshTime; }
    engine::DateTime DoubleUpTime() const { return doubleUpTime; }

    // ---- Scene parts; any may be absent
    AutoMerger* autoMerger = nullptr;
    UIScreen* bonusScreen = nullptr;
    engine::Text* fillCooldown = nullptr;
    engine::Text* doubleTime = nullptr;
    engine::Text* mergeTime = nullptr;
    engine::Text* doubleNotText = nullptr;
    engine::Text* mergeNotText = nullptr;
    engine::Button* fillButton = nullptr;
    engine::Button* doubleButton = nullptr;
    engine::Button* autoMergeButton = nullptr;
    engine::Button* autoMergeGems = nullptr;
    engine::GameObject* doubleNotification = nullptr;
    engine::GameObject* mergeNotification = nullptr;
    engine::ParticleSystem* bonusParticles = nullptr;
    engine::Event<bool> onSetNotify;

    // Filled by the save registry; the keys stand in BonusManager.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueString* saveFillCooldown = nullptr;
    Vorn::Save::SaveValueString* saveDoubleTime = nullptr;

protected:
    void Start() override;

private:
    using Grant = void (*)(BonusManager&);
    // The rewarded advert flow; the grant runs only while this manager lives.
    void GrantByAdvert(std::string_view placement, Grant grant, bool eventOnRequest);

    void RestoreDouble();
    void RestoreFill();
    void RestoreMerging();
    void ShowDoubleEnded();
    void EndDouble();
    void EndFill();
    void EndMerging();
    engine::DateTime MergerEnd() const;
    void ShowDoubleTime();
    void ShowMergeTime();
    void ShowFillTime();
    void PlayParticles();
    static bool Available() { return CanSkipAds() || AdIsLoaded(); }
    static bool CanAffordAutoMerge();
    bool MergerHasRoom() const;
    engine::Routine EverySecond();
    void Tick();

    engine::DateTime fillRefreshTime;
    engine::DateTime doubleUpTime;
    bool isFillCoolingDown = false;
    bool isDoubleActive = false;
    bool autoMerging = false;
};
