/*
 * Of derives number and name from one enum value, so they agree; ToString joins them with the
 * message.
 */
#include "platform/backend/BackendError.h"

namespace platform::backend {

BackendError BackendError::Of(BackendErrorCode code, std::string message) {
    return {static_cast<int>(code), std::string(BackendErrorCodeName(code)), std::move(message)};
}

std::string BackendError::ToString() const { return std::to_string(code) + " " + name + ": " + message; }

}  // namespace platform::backend
