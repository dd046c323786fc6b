/*
 * Log category tag; deriving from LogCategory satisfies DebugLogger's compile-time check.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class CloudServicesLogs final : public LogCategory {
    VORN_CLASS(CloudServicesLogs, LogCategory)
};

}  // namespace Vorn::Debugging
