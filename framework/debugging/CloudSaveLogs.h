/*
 * Log category tag, matched by registered name against the settings rows.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class CloudSaveLogs final : public LogCategory {
    VORN_CLASS(CloudSaveLogs, LogCategory)
};

}  // namespace Vorn::Debugging
