#pragma once
// The reports a player prints on standard output when asked (--status, --layout): a status
// line each time a whole simulated second has passed and once at the end of the run, and the
// layout whenever it has changed since it was last printed.

#include <cstdio>
#include <string>

#include "app/core/PlayerOptions.h"

namespace app {

class PlayerReports {
public:
    PlayerReports(const PlayerOptions& options, std::FILE* out = stdout)
        : status(options.status), layout(options.layout), out(out) {}

    // After every frame.
    void AfterFrame();
    // When the run is over.
    void Finish();

private:
    void PrintStatus();
    void Print(const std::string& text);

    bool status;
    bool layout;
    std::FILE* out;
    long long lastStatusSecond = -1;
    std::string lastLayout;
};

}  // namespace app
