/*
 * Log category tag, switched on or off by its settings row.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class CrashReportsLogs final : public LogCategory {
    VORN_CLASS(CrashReportsLogs, LogCategory)
};

}  // namespace Vorn::Debugging
