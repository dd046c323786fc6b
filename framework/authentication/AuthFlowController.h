#pragma once
// Signs the player in without any screen at each start: once the first valid scene is up and
// the terms are accepted, signs the primary component in, recovers or creates the account when
// none exists, links a first-party account when one is available, and retries a failed step on
// a five-second timer. The loading screen stays off while the flow runs and is handed to the
// sign-in controller afterwards.
//
// Its callbacks are kept across scene changes, so a reply that arrives during a scene load
// still moves the flow on.

#include <functional>

#include "framework/authentication/AuthenticateError.h"

namespace Vorn::General {
class SetTimer;
}

namespace Vorn::Authentication {

class AuthFlowController {
public:
    AuthFlowController() = delete;

    static constexpr int WaitRetryProcessDuration = 5;
    static constexpr int RetryProcessDelay = 5;
    static constexpr float BeginDelaySeconds = 0.2f;

    // Made at the first valid scene, kept across scene loads.
    static General::SetTimer* RetryAuthProcessTimer();
    static bool IsRunningAuthFlow();

    // Load initialiser.
    static void Initialize();
    static void BeginAuthFlow();
    static void FirstPassAuthenticatePrimary(bool tryRecoveryIfAccountDoesntExist);
    static void TryAutoAuthenticateFirstPartyRecoveryAccount();
    static void TryCreateNewAccount();
    static void TryLinkFirstPartyAccount(const std::function<void()>& onProcessConcluded);
    static void OnEndAuthFlow();

private:
    static void OnLoadedFirstValidScene();
    static void OnPrimaryFailed(const AuthenticateError& error, bool tryRecoveryIfAccountDoesntExist);
    static void OnRecoveryFailed(const AuthenticateError& error);
    // A one-shot handler on the retry timer, which starts unless it is counting already.
    static void ScheduleRetry(std::function<void()> action);
};

}  // namespace Vorn::Authentication
