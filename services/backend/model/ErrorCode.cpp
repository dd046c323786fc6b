/*
 * Turns an error code into its text name with one switch over the enumerators. The names are
 * string literals, so the returned view stays valid for the whole run.
 */
#include "services/backend/model/ErrorCode.h"

namespace services::backend {

std::string_view ErrorCodeName(ErrorCode code) {
    // There is no default label, so a compiler with switch warnings on can point out an enumerator
    // that has no case.
    switch (code) {
        case ErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ErrorCode::AccountNotFound:
            return "AccountNotFound";
        case ErrorCode::TicketInvalid:
            return "TicketInvalid";
        case ErrorCode::TicketExpired:
            return "TicketExpired";
        case ErrorCode::NotAllowed:
            return "NotAllowed";
        case ErrorCode::RequestTooLarge:
            return "RequestTooLarge";
        case ErrorCode::ValueTooLarge:
            return "ValueTooLarge";
        case ErrorCode::RateLimited:
            return "RateLimited";
        case ErrorCode::SaveCodeTaken:
            return "SaveCodeTaken";
        case ErrorCode::NotFound:
            return "NotFound";
        case ErrorCode::StoreUnavailable:
            return "StoreUnavailable";
        case ErrorCode::DeviceIdLinkedElsewhere:
            return "DeviceIdLinkedElsewhere";
        case ErrorCode::CustomIdLinkedElsewhere:
            return "CustomIdLinkedElsewhere";
    }
    // Reached by a value that matches no case, such as an arbitrary number cast to ErrorCode.
    return "Unknown";
}

}  // namespace services::backend
