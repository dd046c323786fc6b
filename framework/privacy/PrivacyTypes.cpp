/*
 * Lists the privacy classes in the type registry with their fields and save markers. The two data
 * classes name their asset fields, and the two static classes name the pointers that SaveManager
 * later finds by their marker, fills with a save value and so makes usable. The registration must
 * therefore be done before SaveManager scans the registry.
 */
#include "framework/privacy/PrivacyTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/privacy/AppTracking.h"
#include "framework/privacy/ConsentDialog.h"
#include "framework/privacy/CustomConsentHandler.h"
#include "framework/privacy/GDPRConsentController.h"
#include "framework/privacy/GDPRManager.h"
#include "framework/privacy/PrivacyConstants.h"
#include "framework/privacy/PrivacyManager.h"
#include "framework/privacy/PrivacySettings.h"
#include "framework/save/ManagedSaveValueAttribute.h"
#include "framework/save/SaveCategoryAttribute.h"

namespace Vorn::Privacy {

// Static classes are abstract: the registry lists them for their static members only.
void RegisterPrivacyTypes(engine::TypeRegistry& registry) {
    using Save::ManagedSaveValueAttribute;
    using Save::SaveCategoryAttribute;
    registry.Class<PrivacyManager>("Vorn.Privacy.PrivacyManager").Abstract();
    registry.Class<PrivacySettings>("Vorn.Privacy.PrivacySettings")
        .Field("manuallyCallPrivacyRequests", &PrivacySettings::manuallyCallPrivacyRequests)
        .Field("delayPrivacyRequests", &PrivacySettings::delayPrivacyRequests)
        .Field("delay", &PrivacySettings::delay);
    registry.Class<PrivacyConstants>("Vorn.Privacy.PrivacyConstants")
        .Field("vornPrivacyUrl", &PrivacyConstants::vornPrivacyUrl)
        .Field("appleEulaUrl", &PrivacyConstants::appleEulaUrl);
    // The place of each marker in the chain matters: SaveManager reads the category from the class
    // and the save key from the field, so one follows the class and the other its static field.
    registry.Class<Tracking::AppTracking>("Vorn.Privacy.Tracking.AppTracking")
        .Abstract()
        .Attr(SaveCategoryAttribute("AppTracking"))
        .StaticField("SavedHasRequestedAuthorization", &Tracking::AppTracking::SavedHasRequestedAuthorization)
        .Attr(ManagedSaveValueAttribute("AppTrackingHasRequestedAuthorization"));
    // The key text is the name under which the answer is stored. With another text, consent given
    // in an earlier run would not be found and the player would be asked again.
    registry.Class<GDPR::GDPRManager>("Vorn.Privacy.GDPR.GDPRManager")
        .Abstract()
        .Attr(SaveCategoryAttribute("GDPR"))
        .StaticField("SavedHasGivenConsent", &GDPR::GDPRManager::SavedHasGivenConsent)
        .Attr(ManagedSaveValueAttribute("GDPRHasGivenConsentSaveKey"));
    registry.Class<GDPR::ConsentDialog>("Vorn.Privacy.GDPR.ConsentDialog").Abstract();
    registry.Class<GDPR::CustomConsentHandler>("Vorn.Privacy.GDPR.CustomConsentHandler").Abstract();
    registry.Class<GDPRConsentController>("GDPRConsentController");
}

}  // namespace Vorn::Privacy
