#pragma once
// Turns a timer's reports into readable text for the scene (timeReadableUpdatedEvent): wire a
// timer's whole-seconds report to the int form, its time report to the double form.
//
// Default texts: whole seconds as "mm:ss", or "hh:mm:ss" from an hour on (hours of the day;
// whole days are not shown); a time span as "ss:fff" below a minute, "mm:ss:fff" below an
// hour, else "hh:mm:ss".

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/WeakRef.h"
#include "engine/time/TimeSpan.h"
#include "framework/general/TimerDisplayFormatter.h"

namespace Vorn::General {

class TimerDisplay : public engine::Behaviour {
    VORN_CLASS(TimerDisplay, engine::Behaviour)

public:
    // With overrideStringFormat set, the formatter's text; without a formatter that is logged
    // and the default text shown.
    void UpdateDisplay(int seconds);
    // A value that is not a finite time span is logged and shown as 0.
    void UpdateDisplay(double seconds);
    // The formatter's text whenever one is set.
    void UpdateDisplay(engine::TimeSpan time);

    // Scene settings.
    bool overrideStringFormat = false;
    engine::WeakRef<TimerDisplayFormatter> overrideDisplayFormatter;
    engine::Event<std::string> timeReadableUpdatedEvent;

private:
    bool HasFormatterForOverride() const;
};

}  // namespace Vorn::General
