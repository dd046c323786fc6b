#pragma once

#include <string>

#include "services/backend/model/LinkKind.h"

namespace services::backend {

struct SignInRequest {
    LinkKind kind = LinkKind::Device;
    std::string id;
    std::string deviceModel;  // device sign-ins only; may be empty
    bool createAccount = false;
};

}  // namespace services::backend
