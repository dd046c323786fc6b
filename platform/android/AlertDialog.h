#pragma once
// "android.app.AlertDialog", as the builder's create made it: title, message, whether the
// back key and taps outside dismiss it, and up to three buttons with their listeners.
//
// Show (UI thread only, as on the device) puts it in its activity's window. Click, from any
// thread, is what the platform does for a press once the dialog is closed: the button's
// listener runs on the UI thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/DialogInterface.h"

namespace platform::android {

class Activity;

class AlertDialog final : public DialogInterface, public std::enable_shared_from_this<AlertDialog> {
public:
    struct Button {
        int which = DialogInterface::ButtonPositive;
        std::string label;
        std::shared_ptr<DialogInterface::OnClickListener> listener;
    };

    struct Contents {
        std::string title;
        std::string message;
        bool cancelable = true;
        // In the order they were set, one per button id.
        std::vector<Button> buttons;
    };

    AlertDialog(std::shared_ptr<Activity> context, Contents contents);

    const std::string& Title() const { return contents.title; }
    const std::string& Message() const { return contents.message; }
    bool Cancelable() const { return contents.cancelable; }
    const std::vector<Button>& Buttons() const { return contents.buttons; }
    // The button with this id, if the builder set one.
    std::optional<Button> FindButton(int which) const;

    // Throws std::logic_error off the UI thread or once the activity is gone.
    void Show();
    // False (nothing happens) when there is no such button or the activity is gone.
    bool Click(int which);

private:
    // Not owned: the activity's window holds its dialogs, so owning it back would keep both.
    std::weak_ptr<Activity> context;
    Contents contents;
};

}  // namespace platform::android
