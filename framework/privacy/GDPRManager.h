#pragma once
// The terms consent: asks the player through the native dialog, or through the program's one
// custom consent screen, and keeps the answer, which only ever becomes true. There is no
// decline: "View Terms" shows the policy page and asks again.

#include "engine/core/Event.h"
#include "framework/privacy/CustomConsentHandler.h"
#include "framework/save/SaveValueKinds.h"

namespace Vorn::Privacy::GDPR {

class GDPRManager {
public:
    GDPRManager() = delete;

    // Bound by the save registry ("GDPRHasGivenConsentSaveKey").
    static Save::SaveValueBool*& SavedHasGivenConsent();

    // False when never stored, and before the save registry has loaded the value.
    static bool HasGivenConsent();
    static void SetHasGivenConsent(bool hasGivenConsent);
    static bool UseNativeConsentDialogue();
    // Null unless the program holds exactly one custom consent handler.
    static CustomConsentHandler* ConsentHandlerCustom();

    // Raised with the new state after it was stored.
    static engine::Event<bool>& ConsentStateChangeAction();

    // Load initialiser: chooses between the native dialog and the custom screen. More than one
    // custom handler is logged as an error and the native dialog is used.
    static void Initialize();
    // Does nothing once consent is given.
    static void RequestGDPRConsent();
    // Stores and announces a changed state; the same state again does nothing.
    static void UpdateConsentState(bool hasGivenConsent);
    static void ViewTerms();

private:
    static void ShowNativeConsentDialog();
    static void ShowCustomConsentScreen();
};

}  // namespace Vorn::Privacy::GDPR
