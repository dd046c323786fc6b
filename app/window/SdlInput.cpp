#include "app/window/SdlInput.h"

#include "app/core/TextEntry.h"
#include "app/view/WindowSpace.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"

namespace app {

namespace {

engine::Vector2 EnginePoint(int x, int y) { return WindowToScreen({static_cast<float>(x), static_cast<float>(y)}); }

engine::KeyCode EngineKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::KeyCode::Return;
        case SDLK_BACKSPACE:
            return engine::KeyCode::Backspace;
        case SDLK_SPACE:
            return engine::KeyCode::Space;
        case SDLK_TAB:
            return engine::KeyCode::Tab;
        default:
            return engine::KeyCode::None;
    }
}

void FeedKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    const engine::KeyCode code = EngineKey(key.keysym.sym);
    if (code != engine::KeyCode::None && !key.repeat) engine::Input::FeedKey(code, down);
    if (!down) return;
    if (code == engine::KeyCode::Backspace) EraseInFocusedField();
    if (code == engine::KeyCode::Return) SubmitFocusedField();
}

void FeedWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !engine::Application::IsPaused())
        engine::Application::GoToBackground();
    if (event.event == SDL_WINDOWEVENT_RESTORED && engine::Application::IsPaused()) engine::Application::ComeBack();
}

}  // namespace

bool FeedEngine(const SDL_Event& event, Uint32 windowId) {
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != windowId) return false;
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
            FeedWindowEvent(event.window);
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            engine::Input::FeedPointer(
                event.type == SDL_MOUSEBUTTONDOWN ? engine::PointerPhase::Down : engine::PointerPhase::Up,
                EnginePoint(event.button.x, event.button.y));
            return false;
        case SDL_MOUSEMOTION:
            engine::Input::FeedPointer(engine::PointerPhase::Move, EnginePoint(event.motion.x, event.motion.y));
            return false;
        case SDL_MOUSEWHEEL:
            engine::Input::FeedScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            FeedKey(event.key);
            return false;
        case SDL_TEXTINPUT:
            TypeIntoFocusedField(event.text.text);
            return false;
        default:
            return false;
    }
}

}  // namespace app
