#pragma once
// Why the backend refused a call: the code the reply carries and a sentence for people.

#include <string>

#include "services/backend/model/ErrorCode.h"

namespace services::backend {

struct ModelError {
    ErrorCode code = ErrorCode::InvalidRequest;
    std::string message;
};

}  // namespace services::backend
