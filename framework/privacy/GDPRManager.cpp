/*
 * Asks for the terms consent on one of two paths and stores the answer in a bound save value.
 * Initialize must run first for a custom screen to be used, since it picks the path that
 * RequestGDPRConsent later follows. Both paths end in UpdateConsentState, which stores the answer,
 * reads it back and then raises the change event. The save value, the chosen path, the handler and
 * the event share one state object of the current runtime.
 */
#include "framework/privacy/GDPRManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/debugging/DebugLogger.h"
#include "framework/debugging/PrivacyLogs.h"
#include "framework/helper/AssemblyHelper.h"
#include "framework/privacy/ConsentDialog.h"
#include "framework/privacy/PrivacyManager.h"

namespace Vorn::Privacy::GDPR {

namespace {

using Debugging::DebugLogger;
using Debugging::PrivacyLogs;

struct GDPRState {
    Save::SaveValueBool* savedHasGivenConsent = nullptr;
    // True before Initialize has run, so a request made that early takes the native path and does
    // not reach for a custom handler.
    bool useNativeConsentDialogue = true;
    std::unique_ptr<CustomConsentHandler> consentHandlerCustom;
    engine::Event<bool> consentStateChangeAction;
};

GDPRState& State() { return engine::Runtime::Current().State<GDPRState>(); }

void Log(const char* message) { DebugLogger::Log<PrivacyLogs>(message, &engine::TypeOf<GDPRManager>()); }

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

void OpenTermsPage() {
    Log("User requested to view GDPR terms");
    GDPRManager::ViewTerms();
}

}  // namespace

// Returns a reference to the pointer itself: RegisterPrivacyTypes lists this accessor as a static
// field, and SaveManager binds the created save value through it.
Save::SaveValueBool*& GDPRManager::SavedHasGivenConsent() { return State().savedHasGivenConsent; }

bool GDPRManager::HasGivenConsent() {
    const Save::SaveValueBool* saved = SavedHasGivenConsent();
    return saved && saved->Value();
}

void GDPRManager::SetHasGivenConsent(bool hasGivenConsent) {
    if (Save::SaveValueBool* saved = SavedHasGivenConsent()) {
        saved->SetValue(hasGivenConsent);
        return;
    }
    DebugLogger::LogError<PrivacyLogs>("The GDPR consent cannot be stored before the save values are loaded",
                                       &engine::TypeOf<GDPRManager>());
}

bool GDPRManager::UseNativeConsentDialogue() { return State().useNativeConsentDialogue; }

CustomConsentHandler* GDPRManager::ConsentHandlerCustom() { return State().consentHandlerCustom.get(); }

engine::Event<bool>& GDPRManager::ConsentStateChangeAction() { return State().consentStateChangeAction; }

void GDPRManager::Initialize() {
    GDPRState& state = State();
    std::vector<std::unique_ptr<CustomConsentHandler>> handlers =
        Helper::AssemblyHelper::CreateInstancesOf<CustomConsentHandler>();
    // The path and the handler are set together. No handler gives native and null, one gives
    // custom and that handler, two or more give native and null again.
    state.useNativeConsentDialogue = handlers.size() != 1;
    state.consentHandlerCustom = handlers.size() == 1 ? std::move(handlers.front()) : nullptr;
    // Refusing to start would leave the player without any way to accept: the native dialog
    // still asks.
    if (handlers.size() > 1)
        DebugLogger::LogError<PrivacyLogs>(
            "GDPR system error. There are more than 1 custom consent handlers implemented in the assembly. Please "
            "only implement one",
            &engine::TypeOf<GDPRManager>());
}

void GDPRManager::RequestGDPRConsent() {
    if (HasGivenConsent()) return;
    if (UseNativeConsentDialogue()) {
        Log("Showing native GDPR consent screen");
        ShowNativeConsentDialog();
        return;
    }
    Log("Project contains a custom GDPR screen. Showing that screen now");
    ShowCustomConsentScreen();
}

void GDPRManager::UpdateConsentState(bool hasGivenConsent) {
    if (hasGivenConsent == HasGivenConsent()) return;
    DebugLogger::Log<PrivacyLogs>(
        std::string("Updating user GDPR consent state. Accepted state: ") + TrueOrFalse(hasGivenConsent),
        &engine::TypeOf<GDPRManager>());
    // With no save value bound, the setter only logs, so the read below still gives false and the
    // event is not raised for an answer that was not kept.
    SetHasGivenConsent(hasGivenConsent);
    // Not stored (logged): nothing changed.
    if (HasGivenConsent() != hasGivenConsent) return;
    ConsentStateChangeAction().Invoke(HasGivenConsent());
}

void GDPRManager::ViewTerms() { PrivacyManager::GoToVornPrivacyWebpage(); }

void GDPRManager::ShowNativeConsentDialog() {
    // Tested on each pass, because the view-terms callback calls this method again: once consent
    // is stored, the dialog is not reopened.
    if (HasGivenConsent()) return;
    ConsentDialog::Open(
        [] {
            Log("User has accepted GDPR terms");
            UpdateConsentState(true);
        },
        [] {
            OpenTermsPage();
            // Shown again at once, so the player finds it on return.
            ShowNativeConsentDialog();
        });
}

void GDPRManager::ShowCustomConsentScreen() {
    if (HasGivenConsent()) return;
    // The handler is used without a null check: RequestGDPRConsent comes here only when
    // useNativeConsentDialogue is false, which Initialize sets only together with a handler.
    ConsentHandlerCustom()->HandleConsent(
        [] {
            Log("User has given GDPR consent");
            UpdateConsentState(true);
        },
        OpenTermsPage);
}

}  // namespace Vorn::Privacy::GDPR
