/*
 * Maps an error code to the spelling of its enumerator, which BackendError::Of stores as the
 * error's name. The views point at string literals, so they stay valid for the whole run.
 */
#include "platform/backend/BackendErrorCode.h"

namespace platform::backend {

std::string_view BackendErrorCodeName(BackendErrorCode code) {
    // Has no default case, so a compiler that checks enum switches can point out an enumerator
    // added without a name.
    switch (code) {
        case BackendErrorCode::ConnectionError:
            return "ConnectionError";
        case BackendErrorCode::InvalidReply:
            return "InvalidReply";
        case BackendErrorCode::NotSignedIn:
            return "NotSignedIn";
        case BackendErrorCode::Busy:
            return "Busy";
        case BackendErrorCode::InvalidRequest:
            return "InvalidRequest";
        case BackendErrorCode::AccountNotFound:
            return "AccountNotFound";
        case BackendErrorCode::TicketInvalid:
            return "TicketInvalid";
        case BackendErrorCode::TicketExpired:
            return "TicketExpired";
        case BackendErrorCode::NotAllowed:
            return "NotAllowed";
        case BackendErrorCode::RequestTooLarge:
            return "RequestTooLarge";
        case BackendErrorCode::ValueTooLarge:
            return "ValueTooLarge";
        case BackendErrorCode::RateLimited:
            return "RateLimited";
        case BackendErrorCode::SaveCodeTaken:
            return "SaveCodeTaken";
        case BackendErrorCode::NotFound:
            return "NotFound";
        case BackendErrorCode::StoreUnavailable:
            return "StoreUnavailable";
        case BackendErrorCode::DeviceIdLinkedElsewhere:
            return "DeviceIdLinkedElsewhere";
        case BackendErrorCode::CustomIdLinkedElsewhere:
            return "CustomIdLinkedElsewhere";
    }
    // Reached by a number cast to the enum that has no enumerator, such as 1011.
    return "Unknown";
}

}  // namespace platform::backend
