#include "game/screens/UIScreen.h"

#include <limits>

#include "game/screens/AudioManager.h"
#include "game/screens/UIManager.h"

namespace {

constexpr float ClickVolume = 1.0f;

// Screens outside a scene with a UIManager still open and close, without a stack.
template <class F>
void WithManager(F&& action) {
    if (UIManager* manager = UIManager::Instance()) action(*manager);
}

}  // namespace

// ---- Open and close

void UIScreen::Open() {
    if (open) return;
    AudioManager::Play("Click", ClickVolume);
    GetGameObject()->SetActive(true);
    if (engine::Animator* controller = AnimationController()) controller->SetBool("Open", true);
    open = true;
    WithManager([this](UIManager& manager) { manager.AddToStack(this); });
    // Last among its siblings, so it draws over them (the index is clamped to the last place).
    GetGameObject()->SetSiblingIndex(std::numeric_limits<std::size_t>::max());
    closing = false;
    onOpen.Invoke();
}

void UIScreen::Close() { CloseAnimated(true); }

void UIScreen::CloseWithoutTrigger() { CloseAnimated(false); }

void UIScreen::CloseAnimated(bool raiseOnClose) {
    if (!open) return;
    AudioManager::Play("Click", ClickVolume);
    if (engine::Animator* controller = AnimationController()) controller->SetBool("Open", false);
    StartDelayedDeactivation();
    open = false;
    WithManager([this](UIManager& manager) { manager.RemoveFromStack(this); });
    if (raiseOnClose) onClose.Invoke();
}

void UIScreen::CloseInstant() {
    if (!open) return;
    AudioManager::Play("Click", ClickVolume);
    GetGameObject()->SetActive(false);
    open = false;
    WithManager([this](UIManager& manager) { manager.RemoveFromStack(this); });
    onClose.Invoke();
}

void UIScreen::ForceClose() {
    if (!canBeForcedClosed || forcedOpen) return;
    onForceClose.Invoke();
    Close();
}

void UIScreen::Minimise() {
    WithManager([this](UIManager& manager) { manager.MinimiseScreen(this); });
    CloseWithoutTrigger();
}

engine::Animator* UIScreen::AnimationController() {
    if (!animator) animator = GetComponent<engine::Animator>();
    return animator.Get();
}

// ---- Delayed deactivation

// A newer close restarts the wait, so the object always stays active for the whole delay
// after the last close.
void UIScreen::StartDelayedDeactivation() {
    StopCoroutine(pendingDeactivation);
    closing = true;
    pendingDeactivation = StartCoroutine(DeactivateAfterDelay());
}

engine::Routine UIScreen::DeactivateAfterDelay() {
    co_await engine::WaitForSeconds{CloseDelay};
    if (!closing) co_return;
    closing = false;
    GetGameObject()->SetActive(false);
}
