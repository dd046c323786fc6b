#pragma once
// "android.app.AlertDialog$Builder" for an activity: the setters the app calls, each returning
// the builder, and create. A button set twice keeps the later label and listener.

#include <memory>
#include <string>

#include "platform/android/AlertDialog.h"

namespace platform::android {

class Activity;

class AlertDialogBuilder {
public:
    using Listener = std::shared_ptr<DialogInterface::OnClickListener>;

    explicit AlertDialogBuilder(std::shared_ptr<Activity> context);

    AlertDialogBuilder& SetCancelable(bool cancelable);
    AlertDialogBuilder& SetTitle(std::string title);
    AlertDialogBuilder& SetMessage(std::string message);
    AlertDialogBuilder& SetPositiveButton(std::string label, Listener listener);
    AlertDialogBuilder& SetNegativeButton(std::string label, Listener listener);
    AlertDialogBuilder& SetNeutralButton(std::string label, Listener listener);

    std::shared_ptr<AlertDialog> Create() const;

private:
    AlertDialogBuilder& SetButton(int which, std::string label, Listener listener);

    std::shared_ptr<Activity> context;
    AlertDialog::Contents contents;
};

}  // namespace platform::android
