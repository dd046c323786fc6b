#pragma once
// The two largest units with their initials: "1d 3h", "2h 5m", "4m 9s".

#include "framework/general/TimerDisplayFormatter.h"

namespace Vorn::General {

class TimerDisplayFormatterHourMinuteInitials : public TimerDisplayFormatter {
    VORN_CLASS(TimerDisplayFormatterHourMinuteInitials, TimerDisplayFormatter)

public:
    std::string FormatDisplayStringFromTimespan(engine::TimeSpan time) const override;
};

}  // namespace Vorn::General
