#include "framework/authentication/AuthenticationController.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/authentication/AuthComponent.h"
#include "framework/debugging/AuthenticationLogs.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/helper/AssemblyHelper.h"
#include "framework/ui/LoadingScreenController.h"
#include "platform/backend/GameBackend.h"

namespace Vorn::Authentication {

namespace {

using platform::backend::BackendError;
using platform::backend::BackendErrorCode;
using platform::backend::CombinedInfo;
using platform::backend::CombinedInfoRequest;

struct ControllerState {
    std::vector<std::unique_ptr<AuthComponent>> owned;
    std::vector<AuthComponent*> components;
    bool loadingUiEnabled = false;
    bool isAuthenticating = false;
    bool primaryAccountExists = false;
    bool primaryAccountIsActive = false;
    std::optional<CombinedInfo> primaryInfo;

    engine::Event<> started;
    engine::Event<> ended;
    engine::Event<> unhandledError;
    engine::Event<> accountStateUpdated;
    engine::Event<AuthComponent*> accountNotFound;
    engine::Event<> primaryComplete;
    engine::Event<AuthComponent*> complete;
    engine::Event<AuthMultipleAccountsInfo> multipleAccounts;
    engine::Event<> assignedIdFirstTime;
};

ControllerState& State() { return engine::Runtime::Current().State<ControllerState>(); }

const engine::TypeInfo* Origin() { return &engine::TypeOf<AuthenticationController>(); }
void Log(const std::string& message) { Debugging::DebugLogger::Log<Debugging::AuthenticationLogs>(message, Origin()); }
void LogWarning(const std::string& message) {
    Debugging::DebugLogger::LogWarning<Debugging::AuthenticationLogs>(message, Origin());
}
void LogError(const std::string& message) {
    Debugging::DebugLogger::LogError<Debugging::AuthenticationLogs>(message, Origin());
}

const std::string& NameOf(const AuthComponent* component) { return component->GetType().Name(); }

// The refusal of a request made while another process runs.
BackendError BusyError() { return BackendError::Of(BackendErrorCode::Busy, "Another authenticate process is running"); }
// The empty error (code 0) of a request the game refuses to send.
BackendError RefusedError() { return BackendError{}; }

const platform::backend::AccountInfo& AccountInfoOf(const CombinedInfo& info) {
    static const platform::backend::AccountInfo none;
    return info.accountInfo ? *info.accountInfo : none;
}

// A wrapper's callbacks, called at most once and dropped at the first change of the active
// scene when asked.
template <class Complete>
struct KeptCallbacks {
    Complete onComplete;
    AuthenticationController::FailCallback onFail;
    engine::EventHandle sceneChange;

    void Drop() {
        onComplete = {};
        onFail = {};
        sceneChange.Reset();
    }
};

template <class Complete>
std::shared_ptr<KeptCallbacks<Complete>> Keep(Complete onComplete, AuthenticationController::FailCallback onFail,
                                              bool dropOnSceneChange) {
    auto kept = std::make_shared<KeptCallbacks<Complete>>();
    kept->onComplete = std::move(onComplete);
    kept->onFail = std::move(onFail);
    if (dropOnSceneChange) {
        KeptCallbacks<Complete>* raw = kept.get();
        kept->sceneChange =
            engine::SceneManager::ActiveSceneChanged().Subscribe([raw](engine::Scene, engine::Scene) { raw->Drop(); });
    }
    return kept;
}

// The caller's success callback (with the result's arguments), then nothing more.
template <class... Args, class Complete>
std::function<void(const Args&...)> CompleteThrough(const std::shared_ptr<KeptCallbacks<Complete>>& kept) {
    return [kept](const Args&... args) {
        auto onComplete = std::move(kept->onComplete);
        kept->Drop();
        if (onComplete) onComplete(args...);
    };
}

template <class Complete>
AuthenticationController::BackendFailCallback FailThrough(const std::shared_ptr<KeptCallbacks<Complete>>& kept) {
    return [kept](const BackendError& error) {
        auto onFail = std::move(kept->onFail);
        kept->Drop();
        if (onFail) onFail(AuthenticationController::ConvertBackendErrorToAuthenticateError(error));
    };
}

void ShowLoadingScreen(bool show) { UI::LoadingScreenController::LoadingScreen()->Display(show, ""); }

}  // namespace

// ---- State

const std::vector<AuthComponent*>& AuthenticationController::AuthComponents() { return State().components; }
bool AuthenticationController::LoadingUiEnabled() { return State().loadingUiEnabled; }
bool AuthenticationController::IsAuthenticating() { return State().isAuthenticating; }
bool AuthenticationController::PrimaryAccountExists() { return State().primaryAccountExists; }
bool AuthenticationController::PrimaryAccountIsActive() { return State().primaryAccountIsActive; }

const CombinedInfo* AuthenticationController::PrimaryAccountPlayerCombinedInfo() {
    const auto& info = State().primaryInfo;
    return info ? &*info : nullptr;
}

std::string AuthenticationController::PlayerId() {
    const CombinedInfo* info = PrimaryAccountPlayerCombinedInfo();
    return info ? AccountInfoOf(*info).playerId : CachedPlayerId();
}

std::string AuthenticationController::CachedPlayerId() { return engine::PlayerPrefs::GetString(CachedPlayerIdKey); }

AuthComponent* AuthenticationController::PrimaryAuthComponent() { return GetAuthComponent(0); }

std::string AuthenticationController::DeviceId() {
    AuthComponent* primary = PrimaryAuthComponent();
    return primary ? primary->PlatformUserId() : std::string();
}

// ---- Events

engine::Event<>& AuthenticationController::StartedAuthenticateProcessAction() { return State().started; }
engine::Event<>& AuthenticationController::EndedAuthenticateProcessAction() { return State().ended; }
engine::Event<>& AuthenticationController::AuthenticateUnhandledErrorAction() { return State().unhandledError; }
engine::Event<>& AuthenticationController::AccountStateUpdatedAction() { return State().accountStateUpdated; }
engine::Event<AuthComponent*>& AuthenticationController::AccountNotFoundAction() { return State().accountNotFound; }
engine::Event<>& AuthenticationController::PrimaryAuthenticationCompleteAction() { return State().primaryComplete; }
engine::Event<AuthComponent*>& AuthenticationController::AuthenticationCompleteAction() { return State().complete; }
engine::Event<AuthMultipleAccountsInfo>& AuthenticationController::MultipleAccountsDetectedAction() {
    return State().multipleAccounts;
}
engine::Event<>& AuthenticationController::AssignedIdForFirstTimeOnDeviceAction() {
    return State().assignedIdFirstTime;
}

// ---- Set-up

void AuthenticationController::Initialize() {
    ControllerState& state = State();
    state.primaryAccountIsActive = false;
    state.components.clear();
    state.owned.clear();
    std::vector<std::unique_ptr<AuthComponent>> valid;
    for (auto& component : Helper::AssemblyHelper::CreateInstancesOf<AuthComponent>())
        if (component->ValidOnCurrentPlatform()) valid.push_back(std::move(component));
    const auto primaries = std::count_if(valid.begin(), valid.end(), [](const auto& c) { return c->IsPrimaryAuth(); });
    if (primaries != 1)
        throw std::runtime_error("Authentication only allows one primary authentication component. Found " +
                                 std::to_string(primaries) + " valid primary auth components");
    std::stable_partition(valid.begin(), valid.end(), [](const auto& c) { return c->IsPrimaryAuth(); });
    state.owned = std::move(valid);
    std::string names;
    for (const auto& component : state.owned) {
        names += (names.empty() ? "" : ",") + NameOf(component.get());
        state.components.push_back(component.get());
    }
    Log("Auth Controller Initialize. Auth Components created: " + names);
    for (std::size_t i = 0; i < state.components.size(); ++i) {
        state.components[i]->Meta().SetId(static_cast<int>(i));
        state.components[i]->Initialize();
    }
}

// ---- Wrappers

void AuthenticationController::AuthenticatePrimary(Callback onComplete, FailCallback onFail,
                                                   bool nullCallbacksOnSceneChange) {
    AuthenticateComponent(PrimaryAuthComponent(), false, std::move(onComplete), std::move(onFail),
                          nullCallbacksOnSceneChange);
}

void AuthenticationController::CreateNewLocalAccount(Callback onComplete, Callback onFail,
                                                     bool nullCallbacksOnSceneChange) {
    AuthenticateComponent(
        PrimaryAuthComponent(), true, std::move(onComplete),
        [onFail = std::move(onFail)](const AuthenticateError&) {
            if (onFail) onFail();
        },
        nullCallbacksOnSceneChange);
}

void AuthenticationController::AuthenticateComponent(int authId, bool allowCreateAccount, Callback onComplete,
                                                     FailCallback onFail, bool nullCallbacksOnSceneChange) {
    AuthenticateComponent(GetAuthComponent(authId), allowCreateAccount, std::move(onComplete), std::move(onFail),
                          nullCallbacksOnSceneChange);
}

void AuthenticationController::AuthenticateComponent(AuthComponent* authComponent, bool allowCreateAccount,
                                                     Callback onComplete, FailCallback onFail,
                                                     bool nullCallbacksOnSceneChange) {
    auto kept = Keep(std::move(onComplete), std::move(onFail), nullCallbacksOnSceneChange);
    RunAuthenticate(authComponent, allowCreateAccount, CompleteThrough(kept), FailThrough(kept));
}

void AuthenticationController::LinkAccount(int authId, bool forceLink, Callback onComplete, FailCallback onFail,
                                           bool nullCallbacksOnSceneLoad) {
    LinkAccount(GetAuthComponent(authId), forceLink, std::move(onComplete), std::move(onFail),
                nullCallbacksOnSceneLoad);
}

void AuthenticationController::LinkAccount(AuthComponent* authComponent, bool forceLink, Callback onComplete,
                                           FailCallback onFail, bool nullCallbacksOnSceneLoad) {
    auto kept = Keep(std::move(onComplete), std::move(onFail), nullCallbacksOnSceneLoad);
    RunLink(authComponent, forceLink, CompleteThrough(kept), FailThrough(kept));
}

void AuthenticationController::GetPlayerAccountInfo(AuthComponent* forSpecificAuthComponent,
                                                    const CombinedInfoRequest* infoRequestParams,
                                                    InfoCallback onComplete, FailCallback onFail,
                                                    bool nullCallbacksOnSceneChange) {
    auto kept = Keep(std::move(onComplete), std::move(onFail), nullCallbacksOnSceneChange);
    ReadCombinedInfo(forSpecificAuthComponent, infoRequestParams, CompleteThrough<CombinedInfo>(kept),
                     FailThrough(kept));
}

AuthenticateError AuthenticationController::ConvertBackendErrorToAuthenticateError(const BackendError& error) {
    switch (error.code) {
        case static_cast<int>(BackendErrorCode::AccountNotFound):
            return AuthenticateError(AuthenticateErrorType::AccountDoesntExist);
        case static_cast<int>(BackendErrorCode::DeviceIdLinkedElsewhere):
        case static_cast<int>(BackendErrorCode::CustomIdLinkedElsewhere):
            return AuthenticateError(AuthenticateErrorType::AccountResolveIssue);
        case 0:
            return AuthenticateError(AuthenticateErrorType::UserCancelled);
        case static_cast<int>(BackendErrorCode::Busy):
            return AuthenticateError(AuthenticateErrorType::Busy);
        default:
            return AuthenticateError(AuthenticateErrorType::Connectivity);
    }
}

AuthComponent* AuthenticationController::GetAuthComponent(int id) {
    const auto& components = AuthComponents();
    return id >= 0 && id < static_cast<int>(components.size()) ? components[id] : nullptr;
}

AuthComponent* AuthenticationController::GetPlatformFirstPartyAuthComponent() {
    const auto& components = AuthComponents();
    auto found = std::find_if(components.begin(), components.end(), [](auto* c) { return c->IsFirstPartyLogin(); });
    return found == components.end() ? nullptr : *found;
}

void AuthenticationController::EnableLoadingUi(bool enable) {
    State().loadingUiEnabled = enable;
    if (!enable) {
        ShowLoadingScreen(false);
    } else if (IsAuthenticating()) {
        ShowLoadingScreen(true);
    }
}

void AuthenticationController::SetIsAuthenticating(bool authenticating) {
    State().isAuthenticating = authenticating;
    if (LoadingUiEnabled()) ShowLoadingScreen(authenticating);
}

// ---- Authenticate process

void AuthenticationController::RunAuthenticate(AuthComponent* component, bool allowCreateAccount, Callback onComplete,
                                               BackendFailCallback onFail) {
    if (!component) {
        LogWarning("Authenticate refused: no such auth component");
        if (onFail) onFail(RefusedError());
        return;
    }
    if (IsAuthenticating()) {
        if (onFail) onFail(BusyError());
        LogWarning("Can't run more than one authenticate process at a time. It'd be a bloody nightmare");
        return;
    }
    Log("Start authenticating component: " + NameOf(component) +
        ". Allow create account if non found: " + (allowCreateAccount ? "True" : "False"));
    SetIsAuthenticating(true);
    State().started.Invoke();
    component->Authenticate(
        allowCreateAccount,
        [component, onComplete, onFail](const platform::backend::LoginResult& result) {
            OnAuthenticated(component, result, onComplete, onFail);
        },
        [component, onComplete, onFail](const BackendError& error) {
            OnAuthenticateFailed(component, error, onComplete, onFail);
        });
}

void AuthenticationController::OnAuthenticated(AuthComponent* component, const platform::backend::LoginResult& result,
                                               const Callback& onComplete, const BackendFailCallback& onFail) {
    Log("Authentication complete. Player ID: " + result.playerId);
    ControllerState& state = State();
    const bool primary = component->IsPrimaryAuth();
    if (primary) state.primaryAccountExists = true;
    state.primaryAccountIsActive = primary;
    if (primary || state.primaryAccountExists) {
        CompleteAuthenticate(component, onComplete, onFail);
        return;
    }
    Log("Primary isn't linked to any recoverable account. Now will try to link to the recoverable account that just "
        "authenticated");
    SetIsAuthenticating(false);
    LinkWithinAuthenticate(PrimaryAuthComponent(), true, component, onComplete, onFail);
}

void AuthenticationController::OnAuthenticateFailed(AuthComponent* component, const BackendError& error,
                                                    const Callback& onComplete, const BackendFailCallback& onFail) {
    Log("Authentication error: " + error.ToString());
    if (!error.Is(BackendErrorCode::AccountNotFound)) {
        Log("Authentication of component " + NameOf(component) + " has failed. Ending auth process");
        FailAuthenticate(component, error, onFail);
        State().unhandledError.Invoke();
        return;
    }
    SetIsAuthenticating(false);
    const auto& components = AuthComponents();
    if (std::any_of(components.begin(), components.end(), [](auto* c) { return c->IsAuthenticated(); })) {
        Log("Account not found. Will try and link auth component to already authenticated component");
        LinkWithinAuthenticate(component, false, component, onComplete, onFail);
        return;
    }
    Log("Account not found. No other authentication components are authenticated. Authentication of this auth "
        "component has failed");
    FailAuthenticate(component, error, onFail);
    if (component->IsPrimaryAuth()) State().primaryAccountExists = false;
    State().accountNotFound.Invoke(component);
}

void AuthenticationController::LinkWithinAuthenticate(AuthComponent* linked, bool forceLink,
                                                      AuthComponent* authenticated, const Callback& onComplete,
                                                      const BackendFailCallback& onFail) {
    RunLink(
        linked, forceLink,
        [authenticated, onComplete, onFail] { CompleteAuthenticate(authenticated, onComplete, onFail); },
        [authenticated, onFail](const BackendError& error) {
            Log("Failed to link auth component " + NameOf(authenticated) +
                " Ending auth process. Error: " + error.ToString());
            State().unhandledError.Invoke();
            FailAuthenticate(authenticated, error, onFail);
        });
}

void AuthenticationController::CompleteAuthenticate(AuthComponent* component, const Callback& onComplete,
                                                    const BackendFailCallback& onFail) {
    if (!PrimaryAccountIsActive()) {
        Log("Has authenticated non primary account. Auth component process is complete");
        EndProcess();
        if (onComplete) onComplete();
        return;
    }
    Log("Has authenticated primary account. Now we'll get the player account info");
    RefreshPlayerAccountInfo(
        [component, onComplete](const CombinedInfo&) {
            EndProcess();
            if (onComplete) onComplete();
            State().primaryComplete.Invoke();
            State().complete.Invoke(component);
            Log("Has authenticated primary and also successfully got primary account info");
        },
        [component, onFail](const BackendError& error) {
            LogError(
                "After authenticating, failed to get account info. This result is highly unlikely: Possible "
                "internet connection failed at just the right time. This error is unhandled. Error: " +
                error.name);
            EndProcess();
            State().unhandledError.Invoke();
            LogWarning("Failed to authenticate auth component " + NameOf(component) + ". Error: " + error.message);
            if (onFail) onFail(error);
        });
}

void AuthenticationController::EndProcess() {
    State().ended.Invoke();
    SetIsAuthenticating(false);
}

void AuthenticationController::FailAuthenticate(AuthComponent* component, const BackendError& error,
                                                const BackendFailCallback& onFail) {
    LogWarning("Failed to authenticate auth component " + NameOf(component) + ". Error: " + error.message);
    if (onFail) onFail(error);
    EndProcess();
}

// ---- Link process

void AuthenticationController::RunLink(AuthComponent* component, bool forceLink, Callback onComplete,
                                       BackendFailCallback onFail) {
    if (!component) {
        LogWarning("Link refused: no such auth component");
        if (onFail) onFail(RefusedError());
        return;
    }
    Log("Start linking auth component: " + NameOf(component));
    std::optional<BackendError> refusal;
    if (IsAuthenticating()) {
        LogWarning(
            "Can't run more than one authenticate process at a time. It'd be a bloody nightmare. Failed link "
            "process");
        refusal = BusyError();
    } else if (component->IsPrimaryAuth() ? !forceLink : !PrimaryAccountIsActive()) {
        LogWarning(
            "If you want to link Primary to current account, use forceLink. There shouldn't be a scenario where "
            "you would want to link primary but not force it");
        refusal = RefusedError();
    }
    if (refusal) {
        LogWarning("Failed to link auth component " + NameOf(component) + ". Error: " + refusal->message);
        if (onFail) onFail(*refusal);
        return;
    }
    SetIsAuthenticating(true);
    State().started.Invoke();
    component->LinkAccount(
        forceLink, [component, onComplete, onFail] { OnLinked(component, onComplete, onFail); },
        [component, onFail](const BackendError& error) { FailLink(component, error, onFail, true); });
}

void AuthenticationController::OnLinked(AuthComponent* component, const Callback& onComplete,
                                        const BackendFailCallback& onFail) {
    ControllerState& state = State();
    const bool primary = component->IsPrimaryAuth();
    if (primary) state.primaryAccountExists = state.primaryAccountIsActive = true;
    Log("On link complete, refresh primary account player info");
    RefreshPlayerAccountInfo(
        [component, onComplete, primary](const CombinedInfo&) {
            SetIsAuthenticating(false);
            State().complete.Invoke(component);
            if (onComplete) onComplete();
            if (primary) State().primaryComplete.Invoke();
            Log("Successfully linked auth component " + NameOf(component));
        },
        [component, onFail](const BackendError& error) {
            LogError("Failed to link auth component " + NameOf(component) + ". Error: " + error.ToString());
            State().unhandledError.Invoke();
            FailLink(component, error, onFail, false);
        });
}

void AuthenticationController::FailLink(AuthComponent* component, const BackendError& error,
                                        const BackendFailCallback& onFail, bool reportByCode) {
    LogWarning("Failed to link auth component " + NameOf(component) + ". Error: " + error.message);
    SetIsAuthenticating(false);
    if (onFail) onFail(error);
    if (!reportByCode) return;
    if (error.Is(BackendErrorCode::DeviceIdLinkedElsewhere) || error.Is(BackendErrorCode::CustomIdLinkedElsewhere)) {
        Log("Failed to get player account info because multiple accounts are discovered. Error: " + error.ToString());
        State().multipleAccounts.Invoke({PrimaryAuthComponent(), component});
        return;
    }
    LogError("Failed to get player account info. Error: " + error.ToString());
    State().unhandledError.Invoke();
}

// ---- Account info

void AuthenticationController::RefreshPlayerAccountInfo(InfoCallback onComplete, BackendFailCallback onFail) {
    const bool hadCachedId = !CachedPlayerId().empty();
    Log("Refresh get player account info");
    const CombinedInfoRequest request = DefaultGetAccountInfoRequestParams();
    ReadCombinedInfo(
        nullptr, &request,
        [hadCachedId, onComplete](const CombinedInfo& info) {
            StoreAccountInfo(info, hadCachedId);
            if (onComplete) onComplete(info);
        },
        std::move(onFail));
}

void AuthenticationController::StoreAccountInfo(const CombinedInfo& info, bool hadCachedId) {
    ControllerState& state = State();
    for (AuthComponent* component : state.components) component->RefreshState(AccountInfoOf(info));
    if (state.primaryAccountIsActive) {
        state.primaryInfo = info;
        const std::string playerId = PlayerId();
        engine::PlayerPrefs::SetString(CachedPlayerIdKey, playerId);
        if (!hadCachedId && !playerId.empty()) state.assignedIdFirstTime.Invoke();
    }
    state.accountStateUpdated.Invoke();
}

void AuthenticationController::ReadCombinedInfo(AuthComponent* component, const CombinedInfoRequest* request,
                                                InfoCallback onComplete, BackendFailCallback onFail) {
    // Without parameters, the account info only.
    const CombinedInfoRequest asked = request ? *request : CombinedInfoRequest{true, false};
    const CombinedInfo* held = PrimaryAccountPlayerCombinedInfo();
    if (component && !(held && component->IsPlatformAuthenticated(AccountInfoOf(*held)))) {
        Log("Request to get player account info but auth component " + NameOf(component) +
            " is not authenticated yet. Calling authentication for component");
        RunAuthenticate(
            component, false, [asked, onComplete, onFail] { RequestCombinedInfo(asked, onComplete, onFail); },
            [component, onFail](const BackendError& error) {
                Log("Failed to get player account info due to failed authentication on auth component " +
                    NameOf(component));
                LogError("Failed to get player account info. GetPlayerAccountInfo process failed");
                if (onFail) onFail(error);
            });
        return;
    }
    RequestCombinedInfo(asked, std::move(onComplete), std::move(onFail));
}

void AuthenticationController::RequestCombinedInfo(const CombinedInfoRequest& request, InfoCallback onComplete,
                                                   BackendFailCallback onFail) {
    Log("Making request to get player account info");
    platform::backend::GameBackend::Client().GetCombinedInfo(
        request,
        [onComplete = std::move(onComplete)](const CombinedInfo& info) {
            Log("Successfully got player account info. GetPlayerAccountInfo process complete");
            if (onComplete) onComplete(info);
        },
        [onFail = std::move(onFail)](const BackendError& error) {
            LogError("Failed to get player account info. GetPlayerAccountInfo process failed");
            if (onFail) onFail(error);
        });
}

}  // namespace Vorn::Authentication
