/*
 * Keeps the open entries in a vector and applies what follows from them to the board. A change to
 * the stack or to a block ends in ManageParticles, which works out the clear state again. On the
 * back key the manager only asks the top entry to close; the entry leaves when its screen or
 * callback calls RemoveFromStack. The cached instance and OnUICleared live in the runtime's state,
 * so subscriptions are not tied to one manager object.
 */
#include "game/screens/UIManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/general/ObjectFinder.h"
#include "game/screens/UIGenericWrapper.h"
#include "game/screens/UIParticles.h"
#include "game/screens/UIScreen.h"
#include "game/screens/UIScreenWrapper.h"

namespace {

struct UIManagerState {
    engine::WeakRef<UIManager> instance;
    engine::Event<> onUICleared;
};

UIManagerState& State() { return engine::Runtime::Current().State<UIManagerState>(); }

}  // namespace

// ---- Instance and events

UIManager* UIManager::Instance() {
    UIManagerState& state = State();
    if (!state.instance) state.instance = ObjectFinder::FindObjectOfType<UIManager>();
    return state.instance.Get();
}

engine::Event<>& UIManager::OnUICleared() { return State().onUICleared; }

void UIManager::Awake() {
    State().instance = this;
    panelBacking->GetGameObject()->SetActive(true);
    // The backing object stays active from here on and is shown by alpha alone, so it has to start
    // at 0 with no fade time.
    FadeBacking(0.0f, 0.0f);
}

// ---- The stack

void UIManager::AddToStack(UIScreen* screen) {
    screens.push_back(std::make_shared<UIScreenWrapper>(screen));
    ManageParticles();
}

void UIManager::AddToStack(UIGenericWrapper wrapper) {
    screens.push_back(std::make_shared<UIGenericWrapper>(std::move(wrapper)));
    ManageParticles();
}

void UIManager::RemoveFromStack(UIScreen* screen) {
    if (screens.empty()) return;
    RemoveFromStack(screen->ScreenID());
}

void UIManager::RemoveFromStack(int id) {
    if (!screens.empty()) {
        // Only one entry goes when the top matches. With ids 3, 5, 3 from bottom to top, removing
        // 3 leaves 3, 5, while removing 5 takes the other branch and leaves 3, 3.
        if (screens.back()->IsUIScreen(id))
            screens.pop_back();
        else
            std::erase_if(screens, [id](const auto& entry) { return entry->IsUIScreen(id); });
    }
    ManageParticles();
}

bool UIManager::StackContains(int id) const {
    return std::any_of(screens.begin(), screens.end(), [id](const auto& entry) { return entry->IsUIScreen(id); });
}

void UIManager::MinimiseScreen(UIScreen* screen) {
    auto same = [screen](const engine::WeakRef<UIScreen>& kept) { return kept.Get() == screen; };
    // A screen already waiting is not added again and keeps its earlier place in the reopening
    // order.
    if (std::none_of(minimised.begin(), minimised.end(), same)) minimised.emplace_back(screen);
}

// ---- Blocks and re-evaluation

void UIManager::SetBlockBack(bool block) {
    blockBack = block;
    ManageParticles();
}

void UIManager::SetBlockClose(bool block) {
    blockClose = block;
    ManageParticles();
}

bool UIManager::ScreenClear() const { return !AnyBlock() && screens.empty(); }

void UIManager::ManageParticles() {
    bool clear = ScreenClear();
    // Reopening a screen puts it on the stack, which runs this method again from inside Open and
    // dims the board. This outer pass must then count as not clear, or it would fade the backing
    // out again and raise OnUICleared over an open screen.
    if (clear && ReopenMinimised()) clear = false;
    if (particles) particles->SetShowBackParticles(ScreenClear());
    FadeBacking(clear ? 0.0f : BackingAlpha, BackingFadeSeconds);
    for (engine::GameObject* object : hideObjects) object->SetActive(clear);
    for (engine::Canvas* canvas : hideCanvases) canvas->SetEnabled(clear);
    if (clear) OnUICleared().Invoke();
}

// Opens the most recently minimised screen that still exists; false when there is none.
bool UIManager::ReopenMinimised() {
    while (!minimised.empty()) {
        UIScreen* screen = minimised.back().Get();
        minimised.pop_back();
        // The list holds weak references, so a screen destroyed while minimised is dropped and the
        // next older one is tried.
        if (!screen) continue;
        screen->Open();
        return true;
    }
    return false;
}

void UIManager::FadeBacking(float alpha, float seconds) { panelBacking->CrossFadeAlpha(alpha, seconds, true); }

// ---- Back key

void UIManager::Update() {
    if (!blockBack && engine::Input::BackKeyPressed()) OnBackKey();
}

// Closes the top entry (which may refuse and stay); with nothing open, Android sends the app
// to the background instead of quitting.
void UIManager::OnBackKey() {
    if (!screens.empty()) {
        std::shared_ptr<UIWrapper> top = screens.back();
        top->ForceClose();
        return;
    }
    if (!blockClose && engine::Platform::Current() == engine::RuntimePlatform::Android)
        engine::Application::MoveToBackground();
}
