#pragma once
// A consent screen made in the scene, with an accept and a view-terms button: shown with the
// two callbacks it answers, hidden again by "accept".

#include <functional>

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

class GDPRConsentController : public engine::Behaviour {
    VORN_CLASS(GDPRConsentController, engine::Behaviour)

public:
    // ---- Scene data
    engine::GameObject* consentScreen = nullptr;

    void DisplayConsentScreen(std::function<void(bool)> onConsentGiven, std::function<void()> onRequestViewTerms);
    // ---- Buttons
    void OnAcceptButtonPressed();
    void OnViewTermsButtonPressed();

    std::function<void(bool)> cachedOnConsentGivenAction;
    std::function<void()> cachedRequestViewTermsAction;

private:
    void ShowScreen(bool shown);
};
