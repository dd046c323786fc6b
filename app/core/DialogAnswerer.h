#pragma once
// Answers the native alerts of a run that has no one to tap them (--dialog-answer): the chosen
// button of the top alert, AnswerDelayFrames frames after it came to the top. An alert without
// that button is answered with its positive one, which every alert has. An answerer given a
// title answers only the alerts of that title (--accept-terms) and leaves the others waiting.

#include <memory>
#include <string>
#include <utility>

#include "app/core/PlayerOptions.h"
#include "platform/android/AlertDialog.h"

namespace app {

class DialogAnswerer {
public:
    static constexpr int AnswerDelayFrames = 10;

    explicit DialogAnswerer(DialogAnswer answer, std::string onlyTitle = {})
        : answer(answer), onlyTitle(std::move(onlyTitle)) {}

    // After every frame.
    void AfterFrame();

private:
    void Answer(const platform::android::AlertDialog& alert) const;

    DialogAnswer answer;
    std::string onlyTitle;
    std::weak_ptr<const platform::android::AlertDialog> top;
    int framesOnTop = 0;
};

}  // namespace app
