/*
 * Shares ownership of its looper and window, so both last at least as long as the activity does.
 */
#include "platform/android/Activity.h"

#include <utility>

namespace platform::android {

Activity::Activity(std::shared_ptr<Looper> uiLooper, std::shared_ptr<AlertWindow> window)
    : uiLooper(std::move(uiLooper)), window(std::move(window)) {}

void Activity::RunOnUiThread(Runnable runnable) { uiLooper->Post(std::move(runnable)); }

}  // namespace platform::android
