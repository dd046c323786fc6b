#pragma once
// "hh:mm:ss" of the time of day: whole days are not shown, nor a negative span's sign.

#include "framework/general/TimerDisplayFormatter.h"

namespace Vorn::General {

class TimerDisplayFormatterHoursMinutesSeconds : public TimerDisplayFormatter {
    VORN_CLASS(TimerDisplayFormatterHoursMinutesSeconds, TimerDisplayFormatter)

public:
    std::string FormatDisplayStringFromTimespan(engine::TimeSpan time) const override;
};

}  // namespace Vorn::General
