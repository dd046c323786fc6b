/*
 * Keeps the screen's size, density, safe area and orientation as plain values in the current
 * Runtime, starting as a 1080 by 1920 portrait screen. The values are independent: a new
 * orientation does not swap width and height.
 */
#include "engine/device/Screen.h"

#include <optional>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 440;
    std::optional<ScreenRect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

ScreenState& State() { return Runtime::Current().State<ScreenState>(); }

}  // namespace

int Screen::Width() { return State().width; }

int Screen::Height() { return State().height; }

void Screen::SetResolution(int width, int height) {
    auto& state = State();
    state.width = width;
    state.height = height;
}

float Screen::Dpi() { return State().dpi; }

void Screen::SetDpi(float dpi) { State().dpi = dpi; }

ScreenRect Screen::SafeArea() {
    const auto& state = State();
    // With no area set, the whole screen is worked out at each call and so follows SetResolution;
    // an area that was set stays as it is until replaced or reset.
    return state.safeArea.value_or(ScreenRect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height)});
}

void Screen::SetSafeArea(ScreenRect area) { State().safeArea = area; }

void Screen::ResetSafeArea() { State().safeArea.reset(); }

ScreenOrientation Screen::Orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

}  // namespace engine
