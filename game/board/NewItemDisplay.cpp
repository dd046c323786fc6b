/*
 * Keeps a record of each item to reveal, puts it on the stand and opens the display over the
 * board. ShowNewItem dresses the stand before Open activates the objects, starts the animations
 * and blocks closing through UIManager. Close undoes the activation and the block, then may offer
 * the feedback popup. Whether that offer was made lives in a saved flag, tied to its key by the
 * table that RegisterType passes on.
 */
#include "game/board/NewItemDisplay.h"

#include "engine/anim/Animator.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveValueKinds.h"
#include "game/board/CenterToObject.h"
#include "game/board/visuals/DragRotate.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/core/PrestigeState.h"
#include "game/save/StoredKeys.h"
#include "game/screens/AudioManager.h"
#include "game/screens/InGameNotifications.h"
#include "game/screens/UIManager.h"

namespace {

constexpr StoredKey<NewItemDisplay> NewItemDisplayKeys[] = {
    {"saveHasPestered", &NewItemDisplay::saveHasPestered, "NewItemDisplayHasPesteredReview"},
};

constexpr float MusicFadeSeconds = 1.5f;
constexpr float RevealVolume = 0.5f;

void BlockClose(bool block) {
    if (UIManager* manager = UIManager::Instance()) manager->SetBlockClose(block);
}

}  // namespace

void NewItemDisplay::RegisterType(engine::TypeRegistry& registry) {
    RegisterStoredKeys(registry.Class<NewItemDisplay>("NewItemDisplay"), NewItemDisplayKeys);
}

void NewItemDisplay::ShowNewItem(engine::MeshPtr newMesh, engine::MaterialPtr newMat, engine::Vector3 position,
                                 engine::Vector3 scale, engine::Quaternion rot, const std::string& itemName,
                                 const ColourProfile& colourProfile) {
    // The mesh and material are moved into the list, so from here on they must be read from the
    // stored entry, not from the parameters.
    shown.push_back({itemName, std::move(newMesh), std::move(newMat), colourProfile, position, scale, rot});
    ShowItem(shown.back());
    // During a reset the item is still recorded and put on the stand; only the opening is left
    // out.
    if (!PrestigeState::Resetting()) Open();
}

void NewItemDisplay::ShowItem(const ShownItem& item) {
    if (turntable) turntable->ResetRotation(true);
    if (itemNameText) itemNameText->text = item.itemName;
    if (itemFilter) itemFilter->sharedMesh = item.mesh;
    if (itemRenderer) {
        // An item without a material leaves the renderer's present one in place, but its colour
        // profile is applied all the same.
        if (item.material) itemRenderer->SetSharedMaterial(item.material);
        CenterToObject::UseProfile(itemRenderer, item.colourProfile);
    }
    if (!objTransform) return;
    objTransform->SetLocalPosition(item.position);
    objTransform->SetLocalScale(item.scale);
    objTransform->SetLocalRotation(item.rotation);
}

void NewItemDisplay::Open() {
    AudioManager* audio = AudioManager::Instance();
    if (audio && !audio->Muted()) AudioManager::Fade(MusicFadeSeconds);
    AudioManager::Play("newItem", RevealVolume);
    GetGameObject()->SetActive(true);
    if (itemObject) itemObject->SetActive(true);
    if (itemAnimation) itemAnimation->Play("NewItemObject");
    if (engine::Animator* screen = AnimationController()) screen->Play("NewItemUI");
    open = true;
    BlockClose(true);
}

void NewItemDisplay::Close() {
    GetGameObject()->SetActive(false);
    if (itemObject) itemObject->SetActive(false);
    open = false;
    BlockClose(false);
    // Comes last, so that the popup opens once this display is hidden and closing is allowed
    // again.
    OfferFeedback();
}

// A flag that is not bound counts as not yet offered.
bool NewItemDisplay::HasPestered() const { return saveHasPestered && saveHasPestered->Value(); }

void NewItemDisplay::OfferFeedback() {
    const CurrencyController* wallet = CurrencyController::Instance();
    InGameNotifications* notifications = InGameNotifications::Instance();
    if (!wallet || !notifications || wallet->totalGoldEver < FeedbackGold) return;
    // When the notification was not shown before, it is added and control goes on to the popup.
    // After that, a past offer or a cleared notification ends the matter here.
    if (!notifications->HasShownNotification("feedback"))
        notifications->AddNotificationToBar("feedback");
    else if (HasPestered() || notifications->HasClearedNotification("feedback"))
        return;
    if (feedbackPopup) feedbackPopup->Open();
    if (saveHasPestered) saveHasPestered->SetValue(true);
}
