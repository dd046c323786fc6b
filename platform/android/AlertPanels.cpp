/*
 * Turns the alerts handed over by the UI thread into panels on the main thread. Window makes the
 * queue on first use and subscribes TakeShown to the frame update; that step first drops entries
 * whose panel is gone, then opens a panel for each alert it takes. The open list has the newest
 * alert at its back, and its change between empty and non-empty switches the hold on focus and
 * back key. Taps and PressTop both end in Close.
 */
#include "platform/android/AlertPanels.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/alert/AlertPanelLayout.h"
#include "platform/android/ShownAlertQueue.h"

namespace platform::android {

namespace {

struct OpenAlert {
    std::shared_ptr<AlertDialog> dialog;
    // Weak, as other code may destroy the panel; the next TakeShown then drops the entry.
    engine::WeakRef<engine::GameObject> panel;
};

struct AlertPanelsState {
    std::shared_ptr<ShownAlertQueue> queue;
    std::vector<OpenAlert> open;
    engine::EventHandle takeShown;
};

// Indexed by panel slot, so the order must match the buttons and labels of
// AlertPanelLayout::Parts: slot 0 gives -1, slot 2 gives -3.
constexpr std::array<int, 3> ButtonOfSlot = {DialogInterface::ButtonPositive, DialogInterface::ButtonNegative,
                                             DialogInterface::ButtonNeutral};

AlertPanelsState& State() { return engine::Runtime::Current().State<AlertPanelsState>(); }

void HoldFocusAndBackKey(bool hold) {
    engine::Application::SetSystemWindowShown(hold);
    engine::Input::SetBackKeyCaptured(hold);
}

// The caller's pointer must not be the one inside the open list, because the erase destroys that
// one before Click uses the dialog.
bool Close(const std::shared_ptr<AlertDialog>& dialog, int which) {
    auto& open = State().open;
    auto found = std::find_if(open.begin(), open.end(), [&](const OpenAlert& alert) { return alert.dialog == dialog; });
    // A second tap in the frame the panel goes away finds it closed already.
    if (found == open.end()) return false;
    engine::Destroy(found->panel.Get());
    open.erase(found);
    if (open.empty()) HoldFocusAndBackKey(false);
    // Click comes last, so the entry is gone and any hold released before the listener can run.
    return dialog->Click(which);
}

void FillButton(const AlertPanelLayout::Parts& parts, std::size_t slot, const std::shared_ptr<AlertDialog>& dialog) {
    const int which = ButtonOfSlot[slot];
    std::optional<AlertDialog::Button> button = dialog->FindButton(which);
    // An alert may have fewer than three buttons; a slot without one is switched off and gets no
    // label or handler.
    parts.buttons[slot]->GetGameObject()->SetActive(button.has_value());
    if (!button) return;
    parts.labels[slot]->text = button->label;
    parts.buttons[slot]->onClick.Add([dialog, which] { Close(dialog, which); });
}

void Open(std::shared_ptr<AlertDialog> dialog) {
    AlertPanelsState& state = State();
    engine::GameObject* panel = engine::GameObject::Create("AlertDialog");
    panel->KeepAcrossSceneLoads();
    const auto order = AlertPanelLayout::SortingOrder + static_cast<int>(state.open.size());
    const AlertPanelLayout::Parts parts = AlertPanelLayout::Build(*panel, order);
    parts.title->text = dialog->Title();
    parts.message->text = dialog->Message();
    for (std::size_t slot = 0; slot < ButtonOfSlot.size(); ++slot) FillButton(parts, slot, dialog);
    // Tested before the push, so only the first open alert takes the hold.
    if (state.open.empty()) HoldFocusAndBackKey(true);
    state.open.push_back({std::move(dialog), panel});
}

// A panel destroyed by other means closes its alert without an answer.
void ForgetDestroyedPanels(AlertPanelsState& state) {
    // Remembered so that the hold is released once, when the last panel vanishes, and not on every
    // frame without alerts.
    const bool wasOpen = !state.open.empty();
    std::erase_if(state.open, [](const OpenAlert& alert) { return !alert.panel; });
    if (wasOpen && state.open.empty()) HoldFocusAndBackKey(false);
}

void TakeShown() {
    AlertPanelsState& state = State();
    ForgetDestroyedPanels(state);
    for (std::shared_ptr<AlertDialog>& dialog : state.queue->TakeAll()) Open(std::move(dialog));
}

}  // namespace

std::shared_ptr<AlertWindow> AlertPanels::Window() {
    AlertPanelsState& state = State();
    if (!state.queue) {
        state.queue = std::make_shared<ShownAlertQueue>();
        state.takeShown = engine::FrameLoop::UpdateHook().Subscribe(&TakeShown);
    }
    return state.queue;
}

std::vector<std::shared_ptr<const AlertDialog>> AlertPanels::Showing() {
    // FindState does not insist on a state, so asking before any alert was shown gives an empty
    // list.
    const AlertPanelsState* state = engine::Runtime::Current().FindState<AlertPanelsState>();
    std::vector<std::shared_ptr<const AlertDialog>> showing;
    if (!state) return showing;
    for (const OpenAlert& alert : state->open) showing.push_back(alert.dialog);
    return showing;
}

bool AlertPanels::PressTop(int which) {
    AlertPanelsState* state = engine::Runtime::Current().FindState<AlertPanelsState>();
    if (!state || state->open.empty()) return false;
    // This copy keeps the alert alive while Close erases the entry it came from.
    std::shared_ptr<AlertDialog> top = state->open.back().dialog;
    return top->FindButton(which) && Close(top, which);
}

engine::GameObject* AlertPanels::TopPanel() {
    const AlertPanelsState* state = engine::Runtime::Current().FindState<AlertPanelsState>();
    return state && !state->open.empty() ? state->open.back().panel.Get() : nullptr;
}

}  // namespace platform::android
