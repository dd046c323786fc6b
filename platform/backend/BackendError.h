#pragma once
// A refused or failed backend call: the numeric code, its name and the backend's sentence.

#include <string>

#include "platform/backend/BackendErrorCode.h"

namespace platform::backend {

struct BackendError {
    int code = 0;
    std::string name;
    std::string message;

    static BackendError Of(BackendErrorCode code, std::string message);

    bool Is(BackendErrorCode other) const { return code == static_cast<int>(other); }
    // "1001 AccountNotFound: No account has this id"
    std::string ToString() const;
};

}  // namespace platform::backend
