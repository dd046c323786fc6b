#include "framework/authentication/AuthFlowController.h"

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/WeakRef.h"
#include "framework/authentication/AuthComponent.h"
#include "framework/authentication/AuthenticationController.h"
#include "framework/core/SceneLoader.h"
#include "framework/debugging/AuthenticationLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/general/SetTimer.h"
#include "framework/general/TimeCallbackHandler.h"
#include "framework/privacy/PrivacyManager.h"

namespace Vorn::Authentication {

namespace {

// The flow's callbacks are kept across scene changes: a reply that arrives during a scene
// load must still move the flow on.
constexpr bool DropCallbacksOnSceneChange = false;

struct FlowState {
    engine::WeakRef<General::SetTimer> retryTimer;
    engine::EventHandle retryTimerCompleted;
    std::vector<std::function<void()>> retries;
    bool isRunningAuthFlow = false;
};

FlowState& State() { return engine::Runtime::Current().State<FlowState>(); }

void Log(const std::string& message) {
    Debugging::DebugLogger::Log<Debugging::AuthenticationLogs>(message, &engine::TypeOf<AuthFlowController>());
}

std::string ErrorName(const AuthenticateError& error) { return std::string(AuthenticateErrorTypeName(error.Error)); }

// Each retry runs once, in the order scheduled.
void RunRetries() {
    std::vector<std::function<void()>> due;
    due.swap(State().retries);
    for (const auto& retry : due) retry();
}

}  // namespace

General::SetTimer* AuthFlowController::RetryAuthProcessTimer() { return State().retryTimer.Get(); }
bool AuthFlowController::IsRunningAuthFlow() { return State().isRunningAuthFlow; }

void AuthFlowController::Initialize() { SceneLoader::LoadedFirstValidSceneAction().Add(OnLoadedFirstValidScene); }

void AuthFlowController::OnLoadedFirstValidScene() {
    General::SetTimer* timer = General::SetTimer::CreateTimerInScene("Timer_AuthFlowController_Retry_Auth", true, true);
    timer->SetTimerDuration(static_cast<float>(RetryProcessDelay));
    FlowState& state = State();
    state.retryTimerCompleted = timer->TimerCompleteAction.Subscribe(RunRetries);
    state.retryTimer = timer;
    if (Privacy::PrivacyManager::HasPlayerAcceptedTerms()) {
        General::TimeCallbackHandler::CallbackAfterTimeType(BeginDelaySeconds, BeginAuthFlow, true, true);
        return;
    }
    Privacy::PrivacyManager::TermsAcceptedStateUpdatedAction().Add(BeginAuthFlow);
}

void AuthFlowController::BeginAuthFlow() {
    if (State().isRunningAuthFlow) return;
    State().isRunningAuthFlow = true;
    Log("Begin Auth Flow");
    FirstPassAuthenticatePrimary(true);
    AuthenticationController::EnableLoadingUi(false);
}

void AuthFlowController::FirstPassAuthenticatePrimary(bool tryRecoveryIfAccountDoesntExist) {
    auto onSuccess = [] {
        Log("Received success callback from auth primary");
        TryLinkFirstPartyAccount(OnEndAuthFlow);
    };
    if (AuthenticationController::PrimaryAccountPlayerCombinedInfo()) {
        Log("Primary is already authenticated. Calling complete");
        onSuccess();
        return;
    }
    Log("Calling Authenticate Primary auth component");
    AuthenticationController::AuthenticatePrimary(
        onSuccess,
        [tryRecoveryIfAccountDoesntExist](const AuthenticateError& error) {
            OnPrimaryFailed(error, tryRecoveryIfAccountDoesntExist);
        },
        DropCallbacksOnSceneChange);
}

void AuthFlowController::OnPrimaryFailed(const AuthenticateError& error, bool tryRecoveryIfAccountDoesntExist) {
    Log("Received fail callback from auth primary. Auth failed reason: " + ErrorName(error));
    if (error.Error != AuthenticateErrorType::AccountDoesntExist) {
        Log("Auth Flow will now wait " + std::to_string(WaitRetryProcessDuration) +
            " seconds and then will try to authenticate primary again");
        ScheduleRetry([] { FirstPassAuthenticatePrimary(true); });
        return;
    }
    if (tryRecoveryIfAccountDoesntExist) {
        Log("Will now try to authenticate with first party recovery account");
        TryAutoAuthenticateFirstPartyRecoveryAccount();
        return;
    }
    Log("Will now try to create a new account");
    TryCreateNewAccount();
}

void AuthFlowController::TryAutoAuthenticateFirstPartyRecoveryAccount() {
    AuthComponent* firstParty = AuthenticationController::GetPlatformFirstPartyAuthComponent();
    if (!firstParty) {
        Log("Trying to authenticate with first party recovery account but no first party recovery auth component "
            "found. Will now try and create new account");
        TryCreateNewAccount();
        return;
    }
    Log("Call authenticate with first party recovery auth component");
    AuthenticationController::AuthenticateComponent(
        firstParty, true,
        [] {
            Log("First party recovery account authenticate success");
            OnEndAuthFlow();
        },
        OnRecoveryFailed, DropCallbacksOnSceneChange);
}

void AuthFlowController::OnRecoveryFailed(const AuthenticateError& error) {
    Log("First party recovery account authenticate fail. Error: " + ErrorName(error));
    if (error.Error == AuthenticateErrorType::UserCancelled) {
        Log("User cancelled first party login. Now will call create account");
        TryCreateNewAccount();
        return;
    }
    Log("Auth Flow will now wait " + std::to_string(WaitRetryProcessDuration) +
        " seconds and then will start whole process again");
    ScheduleRetry(BeginAuthFlow);
    OnEndAuthFlow();
}

void AuthFlowController::TryCreateNewAccount() {
    AuthenticationController::CreateNewLocalAccount(
        [] {
            Log("Received success callback from creating new local account");
            OnEndAuthFlow();
        },
        [] {
            Log("Received FAILED callback from creating new local account. Will try again in " +
                std::to_string(RetryProcessDelay) + " seconds");
            ScheduleRetry(TryCreateNewAccount);
        },
        DropCallbacksOnSceneChange);
}

void AuthFlowController::TryLinkFirstPartyAccount(const std::function<void()>& onProcessConcluded) {
    auto conclude = [onProcessConcluded](const std::string& message) {
        Log(message);
        if (onProcessConcluded) onProcessConcluded();
    };
    Log("Try link first party account process start");
    AuthComponent* firstParty = AuthenticationController::GetPlatformFirstPartyAuthComponent();
    if (!firstParty) return conclude("Exiting link. No first party account found");
    Log("Continue try to link first party account. First party account type: " + firstParty->GetType().FullName());
    const auto* info = AuthenticationController::PrimaryAccountPlayerCombinedInfo();
    if (!info) return conclude("Exiting link. Is not authenticated at all");
    if (!firstParty->IsLoggedIntoPlatform() && firstParty->HasTriedLoginToPlatform())
        return conclude("Exiting link. Is not logged into first party platform and has tried to login before");
    if (info->accountInfo && firstParty->IsPlatformAuthenticated(*info->accountInfo))
        return conclude("Exiting link. Is already authenticated");
    Log("Making link first party auth component call");
    AuthenticationController::LinkAccount(
        firstParty, false, [conclude] { conclude("Conclude try link first party account. SUCCESS"); },
        [conclude](const AuthenticateError&) { conclude("Conclude try link first party account. FAILED TO LINK"); },
        DropCallbacksOnSceneChange);
}

void AuthFlowController::OnEndAuthFlow() {
    State().isRunningAuthFlow = false;
    AuthenticationController::EnableLoadingUi(true);
}

void AuthFlowController::ScheduleRetry(std::function<void()> action) {
    FlowState& state = State();
    state.retries.push_back(std::move(action));
    if (General::SetTimer* timer = state.retryTimer.Get()) timer->ActivateTimer(true);
}

}  // namespace Vorn::Authentication
