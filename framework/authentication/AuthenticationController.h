#pragma once
// Signs the player in to the game backend and keeps the signed-in account's information. The
// ways of signing in are AuthComponent plug-ins; exactly one valid one is primary, bound to the
// device. One sign-in or link process runs at a time: a request made meanwhile fails at once
// with Busy. Every successful sign-in reads the combined account info; the backend player id
// is cached in a preference. Nothing here logs the device identifier: the lines name the
// backend player id.
//
// The wrappers taking AuthenticateError callbacks can drop their callbacks at the first change
// of the active scene; the process itself still runs to its end and sets the state.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/authentication/AuthMultipleAccountsInfo.h"
#include "framework/authentication/AuthenticateError.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/CombinedInfo.h"
#include "platform/backend/CombinedInfoRequest.h"
#include "platform/backend/LoginResult.h"

namespace Vorn::Authentication {

class AuthComponent;

class AuthenticationController {
public:
    AuthenticationController() = delete;

    using CombinedInfo = platform::backend::CombinedInfo;
    using BackendError = platform::backend::BackendError;
    using Callback = std::function<void()>;
    using FailCallback = std::function<void(const AuthenticateError&)>;
    using BackendFailCallback = std::function<void(const BackendError&)>;
    using InfoCallback = std::function<void(const CombinedInfo&)>;

    static constexpr std::string_view CachedPlayerIdKey = "AuthenticationCachedPlayerId";

    // ---- State
    // The valid components, primary first; empty until a set-up succeeded.
    static const std::vector<AuthComponent*>& AuthComponents();
    static bool LoadingUiEnabled();
    static bool IsAuthenticating();
    static bool PrimaryAccountExists();
    static bool PrimaryAccountIsActive();
    // The primary account's info from the last refresh; null until then.
    static const CombinedInfo* PrimaryAccountPlayerCombinedInfo();
    static bool IsAuthenticated() { return PrimaryAccountPlayerCombinedInfo() != nullptr; }
    // The backend player id of the held info, else the cached one (empty on a fresh install).
    static std::string PlayerId();
    static std::string CachedPlayerId();
    static AuthComponent* PrimaryAuthComponent();
    // The account's credential: never log it.
    static std::string DeviceId();
    static platform::backend::CombinedInfoRequest DefaultGetAccountInfoRequestParams() { return {true, true}; }

    // ---- Events
    static engine::Event<>& StartedAuthenticateProcessAction();
    static engine::Event<>& EndedAuthenticateProcessAction();
    static engine::Event<>& AuthenticateUnhandledErrorAction();
    static engine::Event<>& AccountStateUpdatedAction();
    static engine::Event<AuthComponent*>& AccountNotFoundAction();
    static engine::Event<>& PrimaryAuthenticationCompleteAction();
    static engine::Event<AuthComponent*>& AuthenticationCompleteAction();
    static engine::Event<AuthMultipleAccountsInfo>& MultipleAccountsDetectedAction();
    static engine::Event<>& AssignedIdForFirstTimeOnDeviceAction();

    // ---- Operations
    // Load initialiser: creates the valid components. Throws unless exactly one is primary.
    static void Initialize();
    // Without creating an account.
    static void AuthenticatePrimary(Callback onComplete, FailCallback onFail, bool nullCallbacksOnSceneChange);
    static void CreateNewLocalAccount(Callback onComplete, Callback onFail, bool nullCallbacksOnSceneChange);
    static void AuthenticateComponent(int authId, bool allowCreateAccount, Callback onComplete, FailCallback onFail,
                                      bool nullCallbacksOnSceneChange);
    static void AuthenticateComponent(AuthComponent* authComponent, bool allowCreateAccount, Callback onComplete,
                                      FailCallback onFail, bool nullCallbacksOnSceneChange);
    static void LinkAccount(int authId, bool forceLink, Callback onComplete, FailCallback onFail,
                            bool nullCallbacksOnSceneLoad);
    static void LinkAccount(AuthComponent* authComponent, bool forceLink, Callback onComplete, FailCallback onFail,
                            bool nullCallbacksOnSceneLoad);
    // Signs the component in first when the held info does not show it signed in.
    static void GetPlayerAccountInfo(AuthComponent* forSpecificAuthComponent,
                                     const platform::backend::CombinedInfoRequest* infoRequestParams,
                                     InfoCallback onComplete, FailCallback onFail, bool nullCallbacksOnSceneChange);
    static void RefreshPlayerAccountInfo(InfoCallback onComplete, BackendFailCallback onFail);
    static AuthenticateError ConvertBackendErrorToAuthenticateError(const BackendError& error);
    // Null for an index outside the list.
    static AuthComponent* GetAuthComponent(int id);
    static AuthComponent* GetPlatformFirstPartyAuthComponent();
    static void EnableLoadingUi(bool enable);

private:
    static void SetIsAuthenticating(bool authenticating);
    static void RunAuthenticate(AuthComponent* component, bool allowCreateAccount, Callback onComplete,
                                BackendFailCallback onFail);
    static void OnAuthenticated(AuthComponent* component, const platform::backend::LoginResult& result,
                                const Callback& onComplete, const BackendFailCallback& onFail);
    static void OnAuthenticateFailed(AuthComponent* component, const BackendError& error, const Callback& onComplete,
                                     const BackendFailCallback& onFail);
    static void LinkWithinAuthenticate(AuthComponent* linked, bool forceLink, AuthComponent* authenticated,
                                       const Callback& onComplete, const BackendFailCallback& onFail);
    static void CompleteAuthenticate(AuthComponent* component, const Callback& onComplete,
                                     const BackendFailCallback& onFail);
    static void FailAuthenticate(AuthComponent* component, const BackendError& error,
                                 const BackendFailCallback& onFail);
    static void EndProcess();

    static void RunLink(AuthComponent* component, bool forceLink, Callback onComplete, BackendFailCallback onFail);
    static void OnLinked(AuthComponent* component, const Callback& onComplete, const BackendFailCallback& onFail);
    static void FailLink(AuthComponent* component, const BackendError& error, const BackendFailCallback& onFail,
                         bool reportByCode);

    static void StoreAccountInfo(const CombinedInfo& info, bool hadCachedId);
    static void ReadCombinedInfo(AuthComponent* component, const platform::backend::CombinedInfoRequest* request,
                                 InfoCallback onComplete, BackendFailCallback onFail);
    static void RequestCombinedInfo(const platform::backend::CombinedInfoRequest& request, InfoCallback onComplete,
                                    BackendFailCallback onFail);
};

}  // namespace Vorn::Authentication
