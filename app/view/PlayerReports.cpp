/*
 * Runs after each frame and prints a status, layout or consent line when its condition is met,
 * remembering what was last printed to avoid repeats.
 */
#include "app/view/PlayerReports.h"

#include <cmath>

#include "app/core/StatusReport.h"
#include "app/view/LayoutReport.h"
#include "engine/loop/Time.h"
#include "framework/privacy/ConsentDialog.h"
#include "platform/android/AlertPanels.h"

namespace app {

void PlayerReports::AfterFrame() {
    SayWhenTermsWait();
    const auto second = static_cast<long long>(std::floor(engine::Time::GameTime()));
    // A frame that jumps from 1.9 to 4.2 seconds prints one line, not three; second 0 prints none.
    if (status && second > lastStatusSecond && second > 0) PrintStatus();
    if (!layout) return;
    std::string report = LayoutReport();
    // An empty report leaves `lastLayout` as it was, so a board that comes back unchanged is not
    // printed again.
    if (report.empty() || report == lastLayout) return;
    Print(report);
    lastLayout = std::move(report);
}

void PlayerReports::SayWhenTermsWait() {
    if (consentAnswered || saidTermsWait) return;
    const auto showing = platform::android::AlertPanels::Showing();
    if (showing.empty() || showing.back()->Title() != Vorn::Privacy::GDPR::ConsentDialog::Title) return;
    saidTermsWait = true;
    Print("Waiting for the terms of service to be accepted\n");
}

void PlayerReports::Finish() {
    if (status) PrintStatus();
}

void PlayerReports::PrintStatus() {
    lastStatusSecond = static_cast<long long>(std::floor(engine::Time::GameTime()));
    Print(StatusReport() + "\n");
}

void PlayerReports::Print(const std::string& text) {
    std::fputs(text.c_str(), out);
    // Flushed at once so that a program reading through a pipe need not wait for a full buffer.
    std::fflush(out);
}

}  // namespace app
