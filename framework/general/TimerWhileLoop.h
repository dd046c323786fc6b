#pragma once
// Polls a condition with a repeating real-time timer: every checkFrequency seconds, onLoop
// while the condition is false; once it is true, onComplete, and the timer component goes
// (its object stays).

#include <functional>
#include <string>

#include "framework/general/SetTimer.h"

namespace Vorn::General {

class TimerWhileLoop {
public:
    TimerWhileLoop() = delete;

    // A check frequency of 0 or less is logged and checks at every frame; a missing condition
    // is logged and counts as met at the first check.
    static SetTimer* Create(std::function<bool()> completeCondition, float checkFrequency,
                            std::function<void()> onComplete, std::function<void()> onLoop = {}, bool persistent = true,
                            const std::string& timerName = "TimerWhileLoop");
};

}  // namespace Vorn::General
