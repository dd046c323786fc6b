/*
 * Log category tag, passed as the template argument of DebugLogger calls.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class AuthenticationLogs final : public LogCategory {
    VORN_CLASS(AuthenticationLogs, LogCategory)
};

}  // namespace Vorn::Debugging
