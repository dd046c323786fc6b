#pragma once
// The window's size on a display: the phone-shaped size asked for, shrunk (keeping its shape)
// until it fits the display's usable area, so no part of the game lies off screen.

namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// An unknown display (either side 0 or less) keeps the size asked for.
WindowSize FitWindow(WindowSize wanted, WindowSize display);

}  // namespace app
