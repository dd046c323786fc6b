/*
 * Runs the tracking step and then the terms step, and holds back callbacks until the terms are
 * accepted. Initialize adds the permanent handlers; the first valid scene then either reports
 * completion or starts the sequence as the settings ask. Each step that has to wait subscribes a
 * one-shot handler to the result event, and that handler leads on to the next step. Apart from
 * this sequence, the permanent handlers forward results to the public events and empty the
 * callback queue. The events, handles and queue share one state object of the current runtime.
 */
#include "framework/privacy/PrivacyManager.h"

#include <charconv>
#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/loop/Application.h"
#include "framework/core/SceneLoader.h"
#include "framework/core/VornResourcesHelper.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/debugging/PrivacyLogs.h"
#include "framework/general/TimeCallbackHandler.h"
#include "framework/privacy/AppTracking.h"
#include "framework/privacy/GDPRManager.h"
#include "framework/privacy/PrivacyConstants.h"
#include "framework/privacy/PrivacySettings.h"

namespace Vorn::Privacy {

namespace {

using Debugging::DebugLogger;
using Debugging::PrivacyLogs;
using GDPR::GDPRManager;
using Tracking::AppTracking;

struct PrivacyManagerState {
    engine::Event<> appTrackingPermissionStateUpdatedAction;
    engine::Event<> termsAcceptedStateUpdatedAction;
    engine::Event<> privacyStateUpdatedAction;
    engine::Event<> privacyRequestsCompleteAction;
    // The sequence's one-shot handlers, while it waits on a step.
    engine::EventHandle trackingStepHandle;
    engine::EventHandle termsStepHandle;
    std::deque<PrivacyManager::Callback> waitingForTerms;
    // Set while the queue is being emptied, so a nested call does not start a second loop.
    bool runningWaitingCallbacks = false;
};

PrivacyManagerState& State() { return engine::Runtime::Current().State<PrivacyManagerState>(); }

void Log(const std::string& message) { DebugLogger::Log<PrivacyLogs>(message, &engine::TypeOf<PrivacyManager>()); }

void LogError(const std::string& message) {
    DebugLogger::LogError<PrivacyLogs>(message, &engine::TypeOf<PrivacyManager>());
}

// The two handles are the only record of a running sequence: one is active while its step waits
// for an answer. A start that is still delayed does not count as running.
bool IsRunning() {
    const PrivacyManagerState& state = State();
    return state.trackingStepHandle.IsActive() || state.termsStepHandle.IsActive();
}

// The shortest text that reads back as the same float ("2.5", "3").
std::string NumberText(float value) {
    // The shortest form of a float needs at most 15 characters, as in "-1.17549435e-38", so the
    // buffer cannot run out. to_chars writes no closing null, hence the string is built from the
    // two pointers.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// One waiting callback's failure does not keep the others from running.
void RunGuarded(const PrivacyManager::Callback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogError(std::string("A callback waiting for the terms failed: ") + error.what());
    } catch (...) {
        LogError("A callback waiting for the terms failed");
    }
}

// The constants give empty text when the asset or the address is missing; that case ends here with
// an error in place of a call with an empty address.
void OpenPage(const std::string& address, const char* page) {
    if (address.empty()) {
        LogError(std::string("No address for the ") + page + "; nothing opened");
        return;
    }
    engine::Application::OpenURL(address);
}

}  // namespace

bool PrivacyManager::HasPlayerAcceptedTerms() { return GDPRManager::HasGivenConsent(); }

bool PrivacyManager::HasCompletedAppTrackingPermissionRequest() { return AppTracking::HasCompletedAuthRequest(); }

bool PrivacyManager::HasCompletedPrivacyRequests() {
    return HasCompletedAppTrackingPermissionRequest() && HasPlayerAcceptedTerms();
}

void PrivacyManager::CallbackWhenTermsAccepted(Callback callback) {
    if (!callback) return;
    // Goes through the queue even when the terms are already accepted, so it cannot overtake
    // callbacks that are still waiting.
    State().waitingForTerms.push_back(std::move(callback));
    if (HasPlayerAcceptedTerms()) RunCallbacksWaitingForTerms();
}

engine::Event<>& PrivacyManager::AppTrackingPermissionStateUpdatedAction() {
    return State().appTrackingPermissionStateUpdatedAction;
}

engine::Event<>& PrivacyManager::TermsAcceptedStateUpdatedAction() { return State().termsAcceptedStateUpdatedAction; }

engine::Event<>& PrivacyManager::PrivacyStateUpdatedAction() { return State().privacyStateUpdatedAction; }

engine::Event<>& PrivacyManager::PrivacyRequestsCompleteAction() { return State().privacyRequestsCompleteAction; }

void PrivacyManager::Initialize() {
    // These handlers stay for the whole run, apart from the one-shot handlers of the two steps, so
    // a result that arrives outside the sequence is still announced.
    AppTracking::CompletedAuthRequestAction().Add(OnTrackingRequestCompleted);
    GDPRManager::ConsentStateChangeAction().Add(OnConsentStateChanged);
    SceneLoader::LoadedFirstValidSceneAction().Add(OnLoadedFirstValidScene);
}

void PrivacyManager::RunPrivacyRequests() {
    // A second start would overwrite the handle of the waiting step and request again, so it is
    // turned away while an answer is outstanding.
    if (IsRunning()) {
        Log("Privacy requests are already running");
        return;
    }
    Log("Privacy requests logic started");
    Log("Start app tracking request");
    RunTrackingStep();
}

void PrivacyManager::GoToVornPrivacyWebpage() { OpenPage(PrivacyConstants::VornPrivacyUrl(), "privacy policy page"); }

void PrivacyManager::GoToAppleEulaWebpage() { OpenPage(PrivacyConstants::AppleEulaUrl(), "licence page"); }

void PrivacyManager::OnLoadedFirstValidScene() {
    // Callbacks given before the save values were loaded found no consent yet.
    if (HasPlayerAcceptedTerms()) RunCallbacksWaitingForTerms();
    // Needs both results. With tracking done but no consent, the sequence starts, passes over the
    // tracking step and asks for the terms.
    if (HasCompletedPrivacyRequests()) {
        Log("On loaded first scene the privacy requests have already been completed in a previous session. Calling "
            "PrivacyRequestsCompleteAction");
        PrivacyRequestsCompleteAction().Invoke();
        return;
    }
    Log("On loaded first scene the privacy requests are not completed. Now the privacy stages that aren't completed "
        "will run");
    StartFromSettings();
}

void PrivacyManager::StartFromSettings() {
    std::optional<PrivacySettings> settings = VornResourcesHelper::LoadObject<PrivacySettings>();
    if (!settings) {
        Log("Privacy settings asset not found. Running privacy requests");
        RunPrivacyRequests();
        return;
    }
    Log("Detected privacy settings asset");
    if (settings->manuallyCallPrivacyRequests) {
        Log("Privacy settings are set to manually call the requests. Will now wait for RunPrivacyRequests() to be "
            "called manually");
        return;
    }
    // Both the switch and a positive delay are needed: true with 2.5 waits 2.5 seconds, while true
    // with 0, or false with 2.5, starts at once.
    if (settings->delayPrivacyRequests && settings->delay > 0) {
        Log("Privacy settings have a delay before calling the requests. Delay is " + NumberText(settings->delay) +
            " seconds");
        General::TimeCallbackHandler::CallbackAfterUnscaledTime(settings->delay, RunPrivacyRequests);
        return;
    }
    RunPrivacyRequests();
}

void PrivacyManager::RunTrackingStep() {
    if (AppTracking::HasCompletedAuthRequest()) {
        Log("Has already made app tracking request. Completed app tracking request");
        RunTermsStep();
        return;
    }
    Log("Has not already made app tracking request. Starting request now");
    // Subscribed before the request is made, so an answer that arrives inside that call is not
    // missed.
    State().trackingStepHandle = AppTracking::CompletedAuthRequestAction().Subscribe([] {
        Log("Received callback from AppTracking indicating that request is complete. Completed app tracking request");
        // Released before moving on. Left active, it would keep IsRunning true and start the terms
        // step again on a later tracking result.
        State().trackingStepHandle.Reset();
        RunTermsStep();
    });
    AppTracking::RequestTrackingAuthorization();
}

void PrivacyManager::RunTermsStep() {
    Log("Start GDPR request");
    if (GDPRManager::HasGivenConsent()) {
        Log("Has already given GDPR consent. Completed GDPR request");
        CompleteRequests();
        return;
    }
    Log("Does not have GDPR consent yet. Call GDPRManager request");
    // The same order as in the tracking step: listen first, then ask, because consent can be
    // stored and announced before the request returns.
    State().termsStepHandle = GDPRManager::ConsentStateChangeAction().Subscribe([](bool hasGivenConsent) {
        Log(std::string("Received callback from GDPRManager request. Completed GDPR request. Consent given: ") +
            (hasGivenConsent ? "True" : "False"));
        // Cleared before completion is announced, so a listener of that event sees a finished
        // sequence and could start a new one.
        State().termsStepHandle.Reset();
        CompleteRequests();
    });
    GDPRManager::RequestGDPRConsent();
}

void PrivacyManager::CompleteRequests() {
    Log("All privacy requests are complete");
    PrivacyRequestsCompleteAction().Invoke();
}

void PrivacyManager::OnTrackingRequestCompleted() {
    AppTrackingPermissionStateUpdatedAction().Invoke();
    PrivacyStateUpdatedAction().Invoke();
}

void PrivacyManager::OnConsentStateChanged(bool /*hasGivenConsent*/) {
    if (HasPlayerAcceptedTerms()) RunCallbacksWaitingForTerms();
    TermsAcceptedStateUpdatedAction().Invoke();
    PrivacyStateUpdatedAction().Invoke();
}

void PrivacyManager::RunCallbacksWaitingForTerms() {
    PrivacyManagerState& state = State();
    // Callbacks given meanwhile join the end of the queue, so the order holds.
    if (state.runningWaitingCallbacks) return;
    state.runningWaitingCallbacks = true;
    // Acceptance is tested again before each callback, since one of them can change it; the rest
    // then stay queued. With A and B waiting, and A adding C, the nested call returns at the flag
    // above and this loop goes on with B and then C.
    while (!state.waitingForTerms.empty() && HasPlayerAcceptedTerms()) {
        // Taken out of the queue before it runs, so it runs once, whatever it adds meanwhile.
        Callback callback = std::move(state.waitingForTerms.front());
        state.waitingForTerms.pop_front();
        RunGuarded(callback);
    }
    // Reached even when a callback throws, because RunGuarded catches and logs it; otherwise the
    // flag would stay set and block later runs.
    state.runningWaitingCallbacks = false;
}

}  // namespace Vorn::Privacy
