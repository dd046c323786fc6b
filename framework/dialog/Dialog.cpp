/*
 * Carries a dialog request from the caller to the main thread and gives it to the one adapter
 * picked at load. OpenDialog packs its arguments into a shared request and queues Show, which logs
 * the text, marks the coming focus change and calls the adapter's Display. Initialize has to run
 * first: until then the state holds no adapter and a dialog ends as a log line.
 */
#include "framework/dialog/Dialog.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/RuntimePlatform.h"
#include "framework/dialog/DialogAdapter.h"
#include "framework/general/AppFocusMethodBroadcaster.h"
#include "framework/general/ThreadSafeCallbackController.h"
#include "framework/helper/AssemblyHelper.h"

namespace Vorn::NativeDialog {

namespace {

struct DialogState {
    std::unique_ptr<NativeDialog::DialogAdapter> adapter;
};

DialogState& State() { return engine::Runtime::Current().State<DialogState>(); }

struct DialogRequest {
    std::string title;
    std::string message;
    std::string positive;
    Dialog::Action positiveAction;
    std::string negative;
    Dialog::Action negativeAction;
    std::string neutral;
    Dialog::Action neutralAction;
};

// What the player is shown, also where no adapter draws it.
std::string Describe(const DialogRequest& request) {
    // With the labels "OK", "" and "Later" the text ends in "[OK] [Later]".
    std::string buttons = "[" + request.positive + "]";
    if (!request.negative.empty()) buttons += " [" + request.negative + "]";
    if (!request.neutral.empty()) buttons += " [" + request.neutral + "]";
    return "Dialog \"" + request.title + "\": " + request.message + " " + buttons;
}

// Main thread. An adapter's exception ends this step (the hand-off logs it).
void Show(DialogRequest& request) {
    // Logged before the adapter is looked up, so the text is on record even when there is no
    // adapter or Display throws.
    engine::Log::Info(Describe(request));
    NativeDialog::DialogAdapter* adapter = State().adapter.get();
    // Without a dialog there is no focus change to mark as the program's own.
    if (!adapter) return;
    // Has to come before Display: if the alert took the focus first, the broadcaster could find no
    // trigger and report the departure as the user's own.
    General::AppFocusMethodBroadcaster::SetAppFocusTriggerInfo("native_dialog_" + request.title);
    adapter->Display(request.title, request.message, request.positive, std::move(request.positiveAction),
                     request.negative, std::move(request.negativeAction), request.neutral,
                     std::move(request.neutralAction));
}

}  // namespace

void Dialog::Initialize() {
    auto adapters = Helper::AssemblyHelper::CreateInstancesOf<NativeDialog::DialogAdapter>(
        Helper::AssemblyHelper::RetrievalOptions::None);
    DialogState& state = State();
    // Drops the earlier choice first, so a repeated call that finds no valid adapter leaves null
    // and not the old one.
    state.adapter.reset();
    for (auto& adapter : adapters) {
        if (!adapter->ValidOnCurrentPlatform()) continue;
        state.adapter = std::move(adapter);
        return;
    }
    engine::Log::Info("Dialog: no dialog adapter is valid on " +
                      std::string(engine::Platform::Name(engine::Platform::Current())) +
                      "; dialogs are only written to the log");
}

// The state keeps ownership, so the pointer is good only until the next Initialize.
NativeDialog::DialogAdapter* Dialog::DialogAdapter() { return State().adapter.get(); }

void Dialog::OpenDialog(const std::string& title, const std::string& message, const std::string& positive,
                        Action positiveAction, const std::string& negative, Action negativeAction,
                        const std::string& neutral, Action neutralAction) {
    // Shared because the lambda's captures are const: through the pointer Show can still move the
    // actions out. That makes the queued step good for a single run.
    auto request =
        std::make_shared<DialogRequest>(DialogRequest{title, message, positive, std::move(positiveAction), negative,
                                                      std::move(negativeAction), neutral, std::move(neutralAction)});
    General::ThreadSafeCallbackController::CallbackOnThreadSafe([request] { Show(*request); });
}

void Dialog::DisplayGenericSomethingWentWrongCheckInternetDialog(const std::string& errorCode) {
    std::string message = "Something went wrong. Please check your internet connection";
    if (!errorCode.empty()) message += "\n(Error " + errorCode + ")";
    OpenDialog("Oops!", message, "OK");
}

}  // namespace Vorn::NativeDialog
