/*
 * Add appends under the lock and TakeAll swaps the list out under it, so an alert is taken once,
 * in posting order.
 */
#include "platform/android/ShownAlertQueue.h"

#include <utility>

namespace platform::android {

void ShownAlertQueue::Add(std::shared_ptr<AlertDialog> dialog) {
    std::lock_guard hold(lock);
    shown.push_back(std::move(dialog));
}

std::vector<std::shared_ptr<AlertDialog>> ShownAlertQueue::TakeAll() {
    std::vector<std::shared_ptr<AlertDialog>> taken;
    std::lock_guard hold(lock);
    taken.swap(shown);
    return taken;
}

}  // namespace platform::android
