#pragma once
// Why a sign-in or link failed, as callers act on it. Busy is a refusal because another
// process was running; it is told apart from UserCancelled, which a recovery step answers by
// creating an account.

#include <string_view>

namespace Vorn::Authentication {

enum class AuthenticateErrorType {
    Connectivity = 0,
    AccountResolveIssue = 1,
    AccountDoesntExist = 2,
    UserCancelled = 3,
    Busy = 4
};

// "Connectivity", "AccountResolveIssue" and so on.
std::string_view AuthenticateErrorTypeName(AuthenticateErrorType type);

}  // namespace Vorn::Authentication
