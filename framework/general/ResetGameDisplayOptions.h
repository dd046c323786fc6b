#pragma once
// How a game reset shows itself: the loading screen held for DisplayLoadingDuration seconds of
// real time with a message; a duration of 0 or less shows no loading screen.

#include <string>
#include <utility>

namespace Vorn::General {

class ResetGameDisplayOptions {
public:
    ResetGameDisplayOptions(float displayLoadingDuration, std::string displayLoadingMessage)
        : displayLoadingDuration(displayLoadingDuration), displayLoadingMessage(std::move(displayLoadingMessage)) {}

    float DisplayLoadingDuration() const { return displayLoadingDuration; }
    const std::string& DisplayLoadingMessage() const { return displayLoadingMessage; }

private:
    float displayLoadingDuration;
    std::string displayLoadingMessage;
};

}  // namespace Vorn::General
