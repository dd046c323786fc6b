/*
 * Tag type whose registered name heads the log lines written under it.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class AnalyticsLogs final : public LogCategory {
    VORN_CLASS(AnalyticsLogs, LogCategory)
};

}  // namespace Vorn::Debugging
