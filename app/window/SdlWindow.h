#pragma once
// The window: SDL2 for the window and its events, Dear ImGui's draw lists drawn through
// SDL_Renderer. Texts use DejaVu Sans with the Latin, Latin Extended and Cyrillic letters and
// the common punctuation, so every language of the game shows; without that font ImGui's own
// (Latin only) stands in.

#include <string>

#include <imgui.h>

#include "app/view/DrawList.h"

struct SDL_Renderer;
struct SDL_Window;

namespace app {

class SdlWindow {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    // False, with the reason in Error(), when there is no display or no renderer.
    bool Open(const char* title, int width, int height);
    const std::string& Error() const { return error; }

    // Gives the engine's input what happened since the last call; true when the window was
    // asked to close.
    bool FeedEvents();
    // Tells the engine's screen the window's current size.
    void SyncScreenSize();
    void Present(const DrawList& list);

private:
    void LoadFont();

    std::string error;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool sdlStarted = false;
    bool imguiStarted = false;
    ImFont* font = nullptr;
    ImVector<ImWchar> glyphRanges;  // the atlas reads them until it is built
};

}  // namespace app
