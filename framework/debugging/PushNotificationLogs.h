/*
 * A log category with no state or behaviour of its own.
 */
#pragma once

#include "framework/debugging/LogCategory.h"

namespace Vorn::Debugging {

class PushNotificationLogs final : public LogCategory {
    VORN_CLASS(PushNotificationLogs, LogCategory)
};

}  // namespace Vorn::Debugging
