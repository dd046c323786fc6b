/*
 * Builds and shows an Android alert while keeping to two threads. Display wraps each action in a
 * listener, gathers everything into one AlertRequest and posts it to the activity's UI thread,
 * where BuildAndShow drives the builder. A press travels the other way: OnClick runs the
 * listener's callback on the UI thread, and that callback only queues the action for the main
 * thread.
 */
#include "framework/dialog/DialogAdapterAndroid.h"

#include <memory>
#include <utility>

#include "engine/platform/RuntimePlatform.h"
#include "framework/general/ThreadSafeCallbackController.h"
#include "platform/android/AlertDialogBuilder.h"
#include "platform/android/AndroidPlayer.h"

namespace Vorn::NativeDialog {

namespace {

using platform::android::Activity;
using Listener = std::shared_ptr<DialogAdapterAndroid::OnClickListener>;

// The UI thread only copies the shared handle; the action itself is run on the main thread.
Listener HandingOverToMainThread(DialogAdapter::Action action) {
    auto shared = std::make_shared<const DialogAdapter::Action>(std::move(action));
    return std::make_shared<DialogAdapterAndroid::OnClickListener>([shared] {
        General::ThreadSafeCallbackController::CallbackOnThreadSafe([shared] {
            // An empty action gets a listener too; the test comes only here, so pressing such a
            // button queues a step that does nothing.
            if (*shared) (*shared)();
        });
    });
}

struct AlertRequest {
    std::string title;
    std::string message;
    std::string positive;
    std::string negative;
    std::string neutral;
    Listener positiveListener;
    Listener negativeListener;
    Listener neutralListener;
};

// UI thread.
void BuildAndShow(const std::shared_ptr<Activity>& activity, const AlertRequest& request) {
    platform::android::AlertDialogBuilder builder(activity);
    builder.SetCancelable(false).SetTitle(request.title).SetMessage(request.message);
    builder.SetPositiveButton(request.positive, request.positiveListener);
    // Display makes listeners for all three buttons; the one of an unlabelled button is simply
    // never attached.
    if (!request.negative.empty()) builder.SetNegativeButton(request.negative, request.negativeListener);
    if (!request.neutral.empty()) builder.SetNeutralButton(request.neutral, request.neutralListener);
    builder.Create()->Show();
}

}  // namespace

// Each button has a listener of its own, so the id is not needed to choose an action.
void DialogAdapterAndroid::OnClickListener::OnClick(platform::android::DialogInterface&, int) {
    if (Callback) Callback();
}

bool DialogAdapterAndroid::ValidOnCurrentPlatform() const {
    return engine::Platform::Current() == engine::RuntimePlatform::Android;
}

void DialogAdapterAndroid::Display(const std::string& title, const std::string& message, const std::string& positive,
                                   Action positiveAction, const std::string& negative, Action negativeAction,
                                   const std::string& neutral, Action neutralAction) {
    // Looked up before anything is posted, so an exception leaves Display with no work queued and
    // passes on to its caller.
    std::shared_ptr<Activity> activity = platform::android::AndroidPlayer::CurrentActivity();
    // Holds copies of the texts, because the caller's references need not live until the UI thread
    // gets to the runnable.
    AlertRequest request{title,
                         message,
                         positive,
                         negative,
                         neutral,
                         HandingOverToMainThread(std::move(positiveAction)),
                         HandingOverToMainThread(std::move(negativeAction)),
                         HandingOverToMainThread(std::move(neutralAction))};
    // The runnable, and with it the activity and the builder's objects, is released once it ran.
    activity->RunOnUiThread([activity, request = std::move(request)] { BuildAndShow(activity, request); });
}

}  // namespace Vorn::NativeDialog
