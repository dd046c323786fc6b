/*
 * Holds an alert's fixed contents and connects it to its activity: showing adds it to the
 * activity's window, and a click posts the listener to the activity's looper. The dialog must be
 * owned by a `shared_ptr`, since both paths hand out shared ownership of it.
 */
#include "platform/android/AlertDialog.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/android/Activity.h"

namespace platform::android {

AlertDialog::AlertDialog(std::shared_ptr<Activity> context, Contents contents)
    : context(std::move(context)), contents(std::move(contents)) {}

std::optional<AlertDialog::Button> AlertDialog::FindButton(int which) const {
    auto found = std::find_if(contents.buttons.begin(), contents.buttons.end(),
                              [which](const Button& button) { return button.which == which; });
    if (found == contents.buttons.end()) return std::nullopt;
    return *found;
}

void AlertDialog::Show() {
    const std::shared_ptr<Activity> activity = context.lock();
    if (!activity) throw std::logic_error("AlertDialog.show after its activity ended (\"" + contents.title + "\")");
    if (!activity->GetLooper()->IsLooperThread())
        throw std::logic_error("AlertDialog.show must run on the UI thread (\"" + contents.title + "\")");
    activity->Window()->Add(shared_from_this());
}

bool AlertDialog::Click(int which) {
    std::optional<Button> button = FindButton(which);
    if (!button) return false;
    // A button without a listener still counts as pressed; there is just nothing to run.
    if (!button->listener) return true;
    const std::shared_ptr<Activity> activity = context.lock();
    if (!activity) return false;
    // The task owns the dialog and the listener, so both are still there when it runs, even if the
    // window has let go of the dialog by then.
    activity->GetLooper()->Post(
        [self = shared_from_this(), listener = button->listener, which] { listener->OnClick(*self, which); });
    return true;
}

}  // namespace platform::android
