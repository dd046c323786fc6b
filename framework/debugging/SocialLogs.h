/*
 * One log category, told apart from the others by type name.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class SocialLogs final : public LogCategory {
    VORN_CLASS(SocialLogs, LogCategory)
};

}  // namespace Vorn::Debugging
