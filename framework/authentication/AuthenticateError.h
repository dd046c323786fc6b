#pragma once

#include "framework/authentication/AuthenticateErrorType.h"

namespace Vorn::Authentication {

struct AuthenticateError {
    explicit AuthenticateError(AuthenticateErrorType error) : Error(error) {}

    AuthenticateErrorType Error;
};

}  // namespace Vorn::Authentication
