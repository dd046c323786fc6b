#pragma once
// Polled input. Front ends (the window, headless tests) feed raw events between frames; each
// frame takes the events fed since the previous one, so "this frame" edges are seen for
// exactly one frame. Pointer 0 is the primary pointer: the mouse, or the first touch.

#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };
enum class KeyCode { None, Escape, Return, Backspace, Space, Tab, F, G, H, I, J, O };

struct PointerFeed {
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;
    int pointerId = 0;
};

struct Touch {
    int fingerId = 0;
    Vector2 position;
};

class Input {
public:
    // ---- Feeding (between frames)
    static void FeedPointer(PointerPhase phase, Vector2 position, int pointerId = 0);
    static void FeedKey(KeyCode key, bool down);
    static void FeedScroll(Vector2 delta);

    // ---- Primary pointer
    static bool GetMouseButtonDown();  // pressed this frame
    static bool GetMouseButton();      // held now
    static bool GetMouseButtonUp();    // released this frame
    static Vector2 MousePosition();
    // Wheel steps fed since the previous frame.
    static Vector2 MouseScrollDelta();

    // ---- Touches: every pointer that is held now, in press order
    static int TouchCount();
    static Touch GetTouch(int index);  // a default touch for an index out of range
    static const std::vector<Touch>& Touches();

    // ---- Keys
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The device back key, which front ends report as Escape.
    static bool BackKeyPressed() { return GetKeyDown(KeyCode::Escape); }
    // While a system window that ignores the back key is up (a modal alert), presses of the back
    // key do not reach the app; a release still does, so a key held before is let go.
    static void SetBackKeyCaptured(bool captured);
    static bool IsBackKeyCaptured();

    static bool IsHandheld();

    // ---- Frame loop
    // Takes the events fed since the previous frame and works out this frame's edges.
    static void BeginFrame();
    // This frame's pointer events, in the order they were fed.
    static const std::vector<PointerFeed>& FramePointerEvents();
};

}  // namespace engine
