/*
 * Carries out a test sign-in and account link through the backend's custom ids, and builds a
 * registry that includes it. Both operations use the fixed PlatformUserId() and move their
 * callbacks on to the backend client, which reports the outcome.
 */
#include "support/framework/authentication/AuthenticationTestTypes.h"

#include "framework/core/ProgramTypes.h"
#include "platform/backend/GameBackend.h"

namespace testing_support {

// An id that is present but empty counts as not linked, the same as a missing one.
bool FirstPartyTestAuthComponent::IsPlatformAuthenticated(const platform::backend::AccountInfo& info) const {
    return info.customId.has_value() && !info.customId->empty();
}

void FirstPartyTestAuthComponent::OnLinkAccount(bool forceLink, DoneCallback onComplete, ErrorCallback onFail) {
    platform::backend::GameBackend::Client().LinkCustomId(PlatformUserId(), forceLink, std::move(onComplete),
                                                          std::move(onFail));
}

void FirstPartyTestAuthComponent::OnAuthenticate(bool allowCreateAccount, LoginCallback onComplete,
                                                 ErrorCallback onFail) {
    platform::backend::GameBackend::Client().LoginWithCustomId(PlatformUserId(), allowCreateAccount,
                                                               std::move(onComplete), std::move(onFail));
}

// Builds a new registry on every call. The component has to be added after the program's types,
// which hold its base, and before Finish().
std::shared_ptr<const engine::TypeRegistry> AuthenticationTestTypes() {
    auto registry = std::make_shared<engine::TypeRegistry>();
    Vorn::Core::RegisterProgramTypes(*registry, nullptr);
    registry->Class<FirstPartyTestAuthComponent>("Tests.FirstPartyTestAuthComponent");
    registry->Finish();
    return registry;
}

}  // namespace testing_support
