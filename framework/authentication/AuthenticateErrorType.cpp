#include "framework/authentication/AuthenticateErrorType.h"

namespace Vorn::Authentication {

std::string_view AuthenticateErrorTypeName(AuthenticateErrorType type) {
    switch (type) {
        case AuthenticateErrorType::Connectivity:
            return "Connectivity";
        case AuthenticateErrorType::AccountResolveIssue:
            return "AccountResolveIssue";
        case AuthenticateErrorType::AccountDoesntExist:
            return "AccountDoesntExist";
        case AuthenticateErrorType::UserCancelled:
            return "UserCancelled";
        case AuthenticateErrorType::Busy:
            return "Busy";
    }
    return "Unknown";
}

}  // namespace Vorn::Authentication
