#pragma once
// SDL's events as the engine's input: the left mouse button is the primary pointer (touches
// arrive as mouse events too), the wheel scrolls, Escape and the Android back key are the back
// key, typing goes to the focused input field. Window positions are flipped to the engine's
// screen (origin bottom-left). Minimising the window sends the app to the background, as a
// phone's home button does.

#include <SDL.h>

namespace app {

// True when the event asks the window to close.
bool FeedEngine(const SDL_Event& event, Uint32 windowId);

}  // namespace app
