/*
 * Watches the top alert frame by frame and presses a button once it has stayed there long enough.
 * AfterFrame does the waiting and Answer picks the button, looking it up first so that the
 * fallback is logged as a warning.
 */
#include "app/core/DialogAnswerer.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/android/AlertPanels.h"

namespace app {

namespace {

using platform::android::AlertPanels;
using platform::android::DialogInterface;

int ButtonOf(DialogAnswer answer) {
    switch (answer) {
        case DialogAnswer::Negative:
            return DialogInterface::ButtonNegative;
        case DialogAnswer::Neutral:
            return DialogInterface::ButtonNeutral;
        case DialogAnswer::Positive:
            break;
    }
    return DialogInterface::ButtonPositive;
}

const char* NameOf(DialogAnswer answer) {
    switch (answer) {
        case DialogAnswer::Negative:
            return "negative";
        case DialogAnswer::Neutral:
            return "neutral";
        case DialogAnswer::Positive:
            break;
    }
    return "positive";
}

}  // namespace

void DialogAnswerer::AfterFrame() {
    const std::vector<std::shared_ptr<const platform::android::AlertDialog>> showing = AlertPanels::Showing();
    // While an alert of another title covers the wanted one, the count stands still and goes on
    // afterwards.
    if (showing.empty() || (!onlyTitle.empty() && showing.back()->Title() != onlyTitle)) return;
    // The weak pointer gives null once its alert is gone, so a new alert starts its own count.
    if (showing.back() != top.lock()) {
        top = showing.back();
        framesOnTop = 0;
    }
    // The frame that first sees an alert counts as 1, so the answer comes on the tenth call.
    if (++framesOnTop < AnswerDelayFrames) return;
    Answer(*showing.back());
    // If the same alert still shows next frame, it gets the full delay again before another press.
    top.reset();
}

void DialogAnswerer::Answer(const platform::android::AlertDialog& alert) const {
    const std::string title = "the alert \"" + alert.Title() + "\"";
    if (alert.FindButton(ButtonOf(answer))) {
        engine::Log::Info(std::string("Player: answered ") + title + " with its " + NameOf(answer) + " button");
        AlertPanels::PressTop(ButtonOf(answer));
        return;
    }
    engine::Log::Warning("Player: " + title + " has no " + NameOf(answer) + " button; answered with its positive one");
    AlertPanels::PressTop(DialogInterface::ButtonPositive);
}

}  // namespace app
