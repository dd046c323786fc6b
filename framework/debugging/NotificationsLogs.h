/*
 * Marker class without members of its own, used as a log category.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class NotificationsLogs final : public LogCategory {
    VORN_CLASS(NotificationsLogs, LogCategory)
};

}  // namespace Vorn::Debugging
