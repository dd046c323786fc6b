#pragma once
// Turns a time span into the text a timer display shows; the kinds differ in which units they
// show.

#include <initializer_list>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/time/TimeSpan.h"

namespace Vorn::General {

class TimerDisplayFormatter : public engine::Behaviour {
    VORN_CLASS(TimerDisplayFormatter, engine::Behaviour)

public:
    virtual std::string FormatDisplayStringFromTimespan(engine::TimeSpan time) const = 0;

    // The values joined by ":", each with at least two digits (leading zeros; a negative
    // value keeps its sign in front): {1, 2, 345} gives "01:02:345".
    static std::string TwoDigitGroups(std::initializer_list<int> values);
};

}  // namespace Vorn::General
