/*
 * Runs a looper on its own thread; the destructor calls Quit before join, which would otherwise
 * wait forever.
 */
#include "platform/android/UiThread.h"

namespace platform::android {

UiThread::UiThread() : thread([looper = looper] { looper->Loop(); }) {}

UiThread::~UiThread() {
    looper->Quit();
    thread.join();
}

}  // namespace platform::android
