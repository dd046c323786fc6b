#pragma once
// Runs the tracking-permission request and then the terms consent once per install, at the
// first valid scene (or later, as PrivacySettings asks), and is the gate for anything that
// collects data: SDK starts, requests, deliveries and identifier reads wait for
// HasPlayerAcceptedTerms. The results are saved, so a later run completes at once.

#include <functional>

#include "engine/core/Event.h"

namespace Vorn::Privacy {

class PrivacyManager {
public:
    PrivacyManager() = delete;

    using Callback = std::function<void()>;

    // ---- State
    static bool HasPlayerAcceptedTerms();
    static bool HasCompletedAppTrackingPermissionRequest();
    static bool HasCompletedPrivacyRequests();
    static bool AppTrackingPermissionEnabled() { return true; }

    // Runs `callback` at once when the terms are accepted; otherwise once, right after
    // acceptance (before TermsAcceptedStateUpdatedAction), in the order the callbacks were
    // given. A callback given while the waiting ones run goes after them.
    static void CallbackWhenTermsAccepted(Callback callback);

    // ---- Events
    static engine::Event<>& AppTrackingPermissionStateUpdatedAction();
    static engine::Event<>& TermsAcceptedStateUpdatedAction();
    // Right after each of the two above.
    static engine::Event<>& PrivacyStateUpdatedAction();
    static engine::Event<>& PrivacyRequestsCompleteAction();

    // ---- Operations
    // Load initialiser: follows both steps' results and starts at the first valid scene.
    static void Initialize();
    // The tracking step, then the terms step; each is skipped when done in an earlier run.
    static void RunPrivacyRequests();
    static void GoToVornPrivacyWebpage();
    static void GoToAppleEulaWebpage();

private:
    static void OnLoadedFirstValidScene();
    static void StartFromSettings();
    static void RunTrackingStep();
    static void RunTermsStep();
    static void CompleteRequests();
    static void OnTrackingRequestCompleted();
    static void OnConsentStateChanged(bool hasGivenConsent);
    static void RunCallbacksWaitingForTerms();
};

}  // namespace Vorn::Privacy
