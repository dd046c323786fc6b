/*
 * Stores the two callbacks of the latest request and switches the scene object on; each button
 * handler calls its stored callback if there is one, and accepting also switches the object off.
 */
#include "framework/privacy/GDPRConsentController.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/debugging/PrivacyLogs.h"

void GDPRConsentController::DisplayConsentScreen(std::function<void(bool)> onConsentGiven,
                                                 std::function<void()> onRequestViewTerms) {
    // Both callbacks are stored before the screen appears, so a press finds the pair of this
    // request and not an earlier one.
    cachedOnConsentGivenAction = std::move(onConsentGiven);
    cachedRequestViewTermsAction = std::move(onRequestViewTerms);
    ShowScreen(true);
}

void GDPRConsentController::OnAcceptButtonPressed() {
    if (cachedOnConsentGivenAction) cachedOnConsentGivenAction(true);
    ShowScreen(false);
}

void GDPRConsentController::OnViewTermsButtonPressed() {
    if (cachedRequestViewTermsAction) cachedRequestViewTermsAction();
}

void GDPRConsentController::ShowScreen(bool shown) {
    if (consentScreen) {
        consentScreen->SetActive(shown);
        return;
    }
    Vorn::Debugging::DebugLogger::LogError<Vorn::Debugging::PrivacyLogs>(
        "GDPRConsentController has no consent screen set in the scene", &StaticType());
}
