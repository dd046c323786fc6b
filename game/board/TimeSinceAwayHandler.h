#pragma once
// The away screen: offers the gold earned while the game did not run. The player collects it,
// doubles it with a rewarded advert or triples it for 15 gems. It opens once the screen stack
// is clear and the start splash is done; a later return while it is opening or open only
// raises the amount offered.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineSet.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class BasicSplashScreen;
class UIScreen;

class TimeSinceAwayHandler : public engine::Behaviour {
    VORN_CLASS(TimeSinceAwayHandler, engine::Behaviour)

public:
    static constexpr double TripleCost = 15;

    static TimeSinceAwayHandler* Instance();

    // ---- Scene data
    UIScreen* screen = nullptr;
    engine::Text* displayText = nullptr;
    engine::Text* earnedText = nullptr;
    engine::GameObject* collectButton = nullptr;
    engine::GameObject* orText = nullptr;
    engine::Button* doubleButton = nullptr;
    engine::Button* tripleButton = nullptr;
    engine::Text* tripleText = nullptr;  // the triple button's price, or why it cannot be pressed
    BasicSplashScreen* basicSplash = nullptr;
    engine::GameObject* adButtonDoubleText = nullptr;
    engine::GameObject* adButtonWatchText = nullptr;
    engine::GameObject* loadingText = nullptr;
    engine::GameObject* spinner = nullptr;

    void OpenMenu(double earned, bool firstOpen);
    void PopupSplashScreen();

    // ---- Buttons
    void Collect();
    void DoubleUp();
    void TripleEarnings();
    void ProcessDoubleEarnings();
    void ProcessTripleEarnings();

    static bool AdIsLoaded();
    static bool CanSkipAds();

    double Amount() const { return amount; }
    bool IsOpening() const { return isOpening; }
    bool AdWatched() const { return adWatched; }

protected:
    void Awake() override;

private:
    engine::Routine WaitOpen(bool firstOpen);
    engine::Routine WaitForAdReady();
    void ShowOpened();
    void ShowAmount();
    void ShowMultiplied(double factor, const std::string& textKey);
    void ShowAdButtonReady(bool ready);

    double amount = 0;
    bool isOpening = false;
    bool adWatched = false;
    bool isAlreadySpinning = false;
    engine::RoutineHandle adWait;
};
