#include "framework/helper/DateTimeExtensions.h"

#include "framework/helper/TimeHelper.h"

namespace Vorn::Helper::DateTimeExtensions {

bool IsInBetween(engine::DateTime dateTime, engine::TimeSpan start, engine::TimeSpan end) {
    return TimeHelper::GetIsInBetween(dateTime, start, end);
}

}  // namespace Vorn::Helper::DateTimeExtensions
