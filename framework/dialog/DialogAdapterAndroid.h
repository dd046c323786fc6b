#pragma once
// The Android alert dialog, built through the bridge to the platform classes on the activity's
// UI thread, neither the back key nor a tap outside dismissing it. Presses arrive on the UI
// thread; each button's action is handed to the main thread and runs there at the next frame.

#include <utility>

#include "framework/dialog/DialogAdapter.h"
#include "platform/android/DialogInterface.h"

namespace Vorn::NativeDialog {

class DialogAdapterAndroid final : public DialogAdapter {
    VORN_CLASS(DialogAdapterAndroid, DialogAdapter)

public:
    // The platform-side "android.content.DialogInterface$OnClickListener": runs Callback
    // whichever button id arrives.
    class OnClickListener final : public platform::android::DialogInterface::OnClickListener {
    public:
        explicit OnClickListener(Action callback) : Callback(std::move(callback)) {}
        void OnClick(platform::android::DialogInterface& dialog, int id) override;

        Action Callback;
    };

    bool ValidOnCurrentPlatform() const override;
    // The lookup of the current activity may throw; the dialog is then not shown.
    void Display(const std::string& title, const std::string& message, const std::string& positive,
                 Action positiveAction, const std::string& negative, Action negativeAction, const std::string& neutral,
                 Action neutralAction) override;
};

}  // namespace Vorn::NativeDialog
