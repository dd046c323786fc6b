#pragma once
// The free board boosts: 30 to 45 seconds after the last one ended a random boost is offered
// (the button slides in); activated, it runs for its time with a timer ring and particles, then
// the board returns to normal and the wait begins again. Every few activations, with a
// rewarded advert ready, the player is offered the boost's supercharged form for watching it.
// Nothing of a running boost is stored: a restart begins waiting with a normal board.

#include <map>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"
#include "game/progression/Boost.h"
#include "game/progression/BoostTemplate.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class TypeRegistry;
}  // namespace engine
class SaveValueIntDictionary;
class UIScreen;

class BoostController : public engine::Behaviour {
    VORN_CLASS(BoostController, engine::Behaviour)

public:
    static constexpr int FirstSuperCountdown = 2;
    static constexpr float ShortestWait = 30;
    static constexpr float LongestWait = 45;

    static BoostController* Instance();

    // ---- The buttons
    void OpenBoostScreen();
    void PressActivate();
    void RunSuperBoost();
    void SkipSuper();

    Boost GetRandomBoost() const;
    Boost GetSuperBoost(BoostType type) const;
    void ActivateBoost(BoostType type, float magnitude, float duration);
    void EndBoost(BoostType type);
    void RunCurrentBoost();
    void ActivateSuperBoost();
    void ProcessSuperBoost();
    void SetupSuperScreen();
    static std::string FormatBoostText(BoostType type, float magnitude, float duration);

    int SuperCountdown() const;
    static bool AdIsLoaded();
    static bool CanSkipAds();
    BoostState State() const { return boostState; }
    const Boost& CurrentBoost() const { return currentBoost; }
    engine::DateTime NextBoostTime() const { return nextBoostTime; }
    bool AdOffered() const { return adOffered; }

    // Scene data, one template per boost type; any part may be absent.
    std::vector<BoostTemplate> boostTemplates;
    engine::Image* boostTimer = nullptr;
    engine::Image* runningIcon = nullptr;
    engine::Animator* buttonAnim = nullptr;
    engine::GameObject* boostButton = nullptr;  // shown while a boost is on offer
    UIScreen* boostScreen = nullptr;
    UIScreen* superScreen = nullptr;
    engine::Text* boostText = nullptr;
    engine::Text* superText = nullptr;
    engine::Image* boostImage = nullptr;
    engine::Image* superImage = nullptr;

    // Filled by the save registry; the key stands in BoostController.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    SaveValueIntDictionary* saveSuperCooldown = nullptr;

protected:
    void Awake() override;
    void Update() override;

private:
    const BoostTemplate* TemplateOf(BoostType type) const;
    void SetSuperCountdown(int countdown);
    bool SuperOfferPossible() const;
    void ShowButton(bool shown);
    void ScheduleNext();
    engine::Routine RunBoost(float duration, BoostType type);

    std::map<BoostType, std::size_t> templateDictionary;
    BoostState boostState = BoostState::Waiting;
    engine::DateTime nextBoostTime;
    Boost currentBoost;
    bool adOffered = false;
};
