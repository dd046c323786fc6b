#pragma once
// Days and hours with their initials ("2D 5H"); below a day, the two largest units as
// two-digit pairs ("02:05").

#include "framework/general/TimerDisplayFormatter.h"

namespace Vorn::General {

class TimerDisplayFormatterTwoUnitsWithInitials : public TimerDisplayFormatter {
    VORN_CLASS(TimerDisplayFormatterTwoUnitsWithInitials, TimerDisplayFormatter)

public:
    std::string FormatDisplayStringFromTimespan(engine::TimeSpan time) const override;
};

}  // namespace Vorn::General
