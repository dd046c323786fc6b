#include "app/window/SdlWindow.h"

#include <SDL.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <filesystem>

#include "app/view/WindowFit.h"
#include "app/window/ImGuiPainter.h"
#include "app/window/SdlInput.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"

namespace app {

namespace {

constexpr const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Glyphs are baked once at this size and scaled to each text's size.
constexpr float FontBakeSize = 32.0f;
constexpr SDL_Color BackgroundColour{28, 31, 38, 255};

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return accelerated;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

WindowSize UsableDisplaySize() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {};
    return {bounds.w, bounds.h};
}

}  // namespace

SdlWindow::~SdlWindow() {
    if (imguiStarted) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (sdlStarted) SDL_Quit();
}

bool SdlWindow::Open(const char* title, int width, int height) {
    // The player handles SIGTERM itself, as the app going away.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Glyphs are baked larger than most texts are drawn: smoothed, small texts keep every stroke.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on: ") + SDL_GetError();
        return false;
    }
    sdlStarted = true;
    const WindowSize size = FitWindow({width, height}, UsableDisplaySize());
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("could not open a window: ") + SDL_GetError();
        return false;
    }
    renderer = CreateRenderer(window);
    if (!renderer) {
        error = std::string("could not draw in the window: ") + SDL_GetError();
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    imguiStarted = true;
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
    LoadFont();
    SyncScreenSize();
    return true;
}

void SdlWindow::LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    if (!std::filesystem::exists(FontPath)) {
        engine::Log::Warning(std::string("Window: ") + FontPath +
                             " is missing (Debian's fonts-dejavu-core): texts show in Latin letters only");
        font = io.Fonts->AddFontDefault();
        return;
    }
    static const ImWchar latinExtended[] = {0x0100, 0x024F, 0};
    // Dashes, quotes and the ellipsis; letterlike signs such as the numero sign.
    static const ImWchar punctuation[] = {0x2010, 0x205E, 0x2100, 0x214F, 0};
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    builder.AddRanges(latinExtended);
    builder.AddRanges(punctuation);
    builder.AddRanges(io.Fonts->GetGlyphRangesCyrillic());
    builder.BuildRanges(&glyphRanges);
    font = io.Fonts->AddFontFromFileTTF(FontPath, FontBakeSize, nullptr, glyphRanges.Data);
    if (!font) font = io.Fonts->AddFontDefault();
}

bool SdlWindow::FeedEvents() {
    bool closeAsked = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        closeAsked = FeedEngine(event, SDL_GetWindowID(window)) || closeAsked;
    }
    return closeAsked;
}

void SdlWindow::SyncScreenSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width != engine::Screen::Width() || height != engine::Screen::Height())
        engine::Screen::SetResolution(width, height);
}

void SdlWindow::Present(const DrawList& list) {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame(window);
    ImGui::NewFrame();
    PaintWithImGui(list, *ImGui::GetBackgroundDrawList(), *font);
    ImGui::Render();
    SDL_SetRenderDrawColor(renderer, BackgroundColour.r, BackgroundColour.g, BackgroundColour.b, BackgroundColour.a);
    SDL_RenderClear(renderer);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    SDL_RenderPresent(renderer);
}

}  // namespace app
