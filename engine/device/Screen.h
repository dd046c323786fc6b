#pragma once
// The screen as the device reports it. Defaults are a phone in portrait; tests and the window
// front end set them.

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// In pixels; x from the left edge, y from the bottom edge.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const ScreenRect&) const = default;
};

class Screen {
public:
    static int Width();   // 1080 unless set
    static int Height();  // 1920 unless set
    static void SetResolution(int width, int height);
    static float Dpi();  // 440 unless set; a device may report 0
    static void SetDpi(float dpi);
    // The whole screen unless set.
    static ScreenRect SafeArea();
    static void SetSafeArea(ScreenRect area);
    static void ResetSafeArea();
    static ScreenOrientation Orientation();  // portrait unless set
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
