#pragma once
// The prestige screen: what a reset would give, its confirmation with the choice to keep the
// runes of the later shops, and the animated reset. A reset is offered from 25 soul gems to gain.
//
// The reset counts the gain up on screen for 3 s, waits 3 s more, then turns the round's gold
// into soul gems and starts the shops, boards and upgrades again. While it runs, `resetting`
// holds back the pop-ups of the other screens.

#include "engine/routine/Routine.h"
#include "game/screens/UIScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
class TypeRegistry;
}  // namespace engine
namespace Vorn::Save {
class SaveValueInt;
}
class UpgradeController;

class SoulGemMenu : public UIScreen {
    VORN_CLASS(SoulGemMenu, UIScreen)

public:
    static constexpr double MinimumGain = 25;
    static constexpr float CountSeconds = 3;
    static constexpr float CountStep = 0.125f;
    static constexpr float HoldSeconds = 3;

    // True while a reset runs (or a damaged save is shown): pop-ups wait.
    static bool& resetting();  // forwards to PrestigeState::Resetting()
    static double DLerp(double a, double b, double t) { return t * b + (1 - t) * a; }

    void Open() override;
    // The reset button: the confirmation.
    void OpenPopup();
    void ClosePopup();
    // The keep-runes toggle's change.
    void ToggleLeaveRunes(bool value);
    // The confirm button.
    void KickOffReset();

    // Scene data.
    engine::Text* currentSoulGems = nullptr;
    engine::Text* resetSoulGems = nullptr;
    engine::Text* soulGemBoostText = nullptr;
    engine::Text* areYouSureText = nullptr;
    engine::Button* resetButton = nullptr;
    engine::GameObject* resetOverlay = nullptr;
    engine::GameObject* particles = nullptr;
    engine::GameObject* meetRequirement = nullptr;
    engine::GameObject* upgradesButton = nullptr;
    UIScreen* areYouSure = nullptr;
    UpgradeController* upgradeController = nullptr;  // the board's, found on first need
    engine::Toggle* leaveRunesToggle = nullptr;
    bool leaveRunes = false;

    // Filled by the save registry; the key stands in SoulGemMenu.cpp.
    static void RegisterType(engine::TypeRegistry& registry);
    Vorn::Save::SaveValueInt* saveLeaveRunes = nullptr;

protected:
    void OnDestroy() override;

private:
    engine::Routine ResetRoutine(double target);
    void BeginReset();
    void ResetProgress();
    void EndReset();
    void ShowBoost(double soulGems);
    UpgradeController* Upgrades();

    bool resetRunning = false;
};
