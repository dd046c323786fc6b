#pragma once
// Everything a timer reports, collected: the time and fraction of every refresh, the whole
// seconds when they change (from the code event and the scene event alike) and completions.

#include <vector>

#include "engine/core/Event.h"
#include "framework/general/BaseTimer.h"

namespace testing_support {

struct TimerReports {
    explicit TimerReports(Vorn::General::BaseTimer& timer) {
        timer.timeUpdatedEvent.Add([this](double time) { times.push_back(time); });
        timer.fractionCompleteUpdatedEvent.Add([this](float fraction) { fractions.push_back(fraction); });
        timer.SecondsRemainingUpdatedAction.Add([this](int s) { seconds.push_back(s); });
        timer.secondsRemainingUpdatedEvent.Add([this](int s) { wiredSeconds.push_back(s); });
        timer.TimerCompleteAction.Add([this] { ++completions; });
        timer.timerCompleteEvent.Add([this] { ++wiredCompletions; });
    }

    std::vector<double> times;
    std::vector<float> fractions;
    std::vector<int> seconds;
    std::vector<int> wiredSeconds;
    int completions = 0;
    int wiredCompletions = 0;
};

}  // namespace testing_support
