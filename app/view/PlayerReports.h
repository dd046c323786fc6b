#pragma once
// The reports a player prints on standard output when asked (--status, --layout): a status
// line each time a whole simulated second has passed and once at the end of the run, and the
// layout whenever it has changed since it was last printed. When the terms consent waits for a
// player who is not there to tap it, it says so once.

#include <cstdio>
#include <string>

#include "app/core/PlayerOptions.h"

namespace app {

class PlayerReports {
public:
    PlayerReports(const PlayerOptions& options, std::FILE* out = stdout)
        : status(options.status),
          layout(options.layout),
          consentAnswered(options.acceptTerms || options.dialogAnswer),
          out(out) {}

    // After every frame.
    void AfterFrame();
    // When the run is over.
    void Finish();

private:
    void PrintStatus();
    void SayWhenTermsWait();
    void Print(const std::string& text);

    bool status;
    bool layout;
    bool consentAnswered;
    bool saidTermsWait = false;
    std::FILE* out;
    long long lastStatusSecond = -1;
    std::string lastLayout;
};

}  // namespace app
