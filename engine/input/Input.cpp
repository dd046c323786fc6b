/*
 * Keeps fed input apart from the input the current frame shows. The feed calls only queue;
 * BeginFrame clears the last frame's edges, takes over the queues and replays them, pointers
 * before keys, to update what is held and what changed. The polling getters read the frame's side,
 * so their answers hold still until the next BeginFrame. All of it lives in the current Runtime.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/device/Device.h"

namespace engine {

namespace {

struct InputState {
    // Fed since the last frame began.
    std::vector<PointerFeed> pendingPointer;
    std::vector<std::pair<KeyCode, bool>> pendingKeys;
    Vector2 pendingScroll;

    // This frame.
    std::vector<PointerFeed> framePointer;
    // Down and up can both be true in one frame: a quick tap fed whole between two frames sets
    // both and leaves primaryHeld false.
    bool primaryDown = false;
    bool primaryUp = false;
    bool primaryHeld = false;
    Vector2 primaryPosition;
    Vector2 scroll;
    std::vector<Touch> touches;
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;
    bool backKeyCaptured = false;
};

InputState& State() { return Runtime::Current().State<InputState>(); }

void ApplyPointer(InputState& s, const PointerFeed& feed) {
    auto touch =
        std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == feed.pointerId; });
    switch (feed.phase) {
        case PointerPhase::Down:
            // A repeated down for a finger already held moves its touch instead of adding a second
            // entry with the same id.
            if (touch == s.touches.end())
                s.touches.push_back({feed.pointerId, feed.position});
            else
                touch->position = feed.position;
            break;
        case PointerPhase::Move:
            if (touch != s.touches.end()) touch->position = feed.position;
            break;
        case PointerPhase::Up:
            if (touch != s.touches.end()) s.touches.erase(touch);
            break;
    }
    // Other pointers affect only the touch list, never the mouse-style state.
    if (feed.pointerId != 0) return;
    s.primaryPosition = feed.position;
    // Both edge tests need the held state from before this event, so primaryHeld is updated last.
    // A repeated down or a stray up makes no edge.
    if (feed.phase == PointerPhase::Down && !s.primaryHeld) s.primaryDown = true;
    if (feed.phase == PointerPhase::Up && s.primaryHeld) s.primaryUp = true;
    if (feed.phase != PointerPhase::Move) s.primaryHeld = feed.phase == PointerPhase::Down;
}

void ApplyKey(InputState& s, KeyCode key, bool down) {
    // The capture flag counts as it stands when the frame begins, not when the key was fed.
    if (down && key == KeyCode::Escape && s.backKeyCaptured) return;
    // Key repeats arrive as further downs for a held key and are ignored, so GetKeyDown is true
    // only in the first frame.
    const bool held = s.keysHeld.count(key) > 0;
    if (down && !held) {
        s.keysHeld.insert(key);
        s.keysDown.insert(key);
    } else if (!down && held) {
        s.keysHeld.erase(key);
        s.keysUp.insert(key);
    }
}

}  // namespace

void Input::FeedPointer(PointerPhase phase, Vector2 position, int pointerId) {
    State().pendingPointer.push_back({phase, position, pointerId});
}

void Input::FeedKey(KeyCode key, bool down) { State().pendingKeys.emplace_back(key, down); }

// Adds up: two feeds of (0, 1) between frames give a scroll of (0, 2).
void Input::FeedScroll(Vector2 delta) { State().pendingScroll += delta; }

void Input::BeginFrame() {
    InputState& s = State();
    s.primaryDown = s.primaryUp = false;
    s.keysDown.clear();
    s.keysUp.clear();
    // The exchange empties the queue as it reads it, so each event belongs to exactly one frame.
    s.framePointer = std::exchange(s.pendingPointer, {});
    s.scroll = std::exchange(s.pendingScroll, {});
    for (const PointerFeed& feed : s.framePointer) ApplyPointer(s, feed);
    for (const auto& [key, down] : std::exchange(s.pendingKeys, {})) ApplyKey(s, key, down);
}

// The list behind this reference is replaced by the next BeginFrame.
const std::vector<PointerFeed>& Input::FramePointerEvents() { return State().framePointer; }

bool Input::GetMouseButtonDown() { return State().primaryDown; }
bool Input::GetMouseButton() { return State().primaryHeld; }
bool Input::GetMouseButtonUp() { return State().primaryUp; }
Vector2 Input::MousePosition() { return State().primaryPosition; }
Vector2 Input::MouseScrollDelta() { return State().scroll; }

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches() { return State().touches; }

bool Input::GetKeyDown(KeyCode key) { return State().keysDown.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return State().keysHeld.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return State().keysUp.count(key) > 0; }

void Input::SetBackKeyCaptured(bool captured) { State().backKeyCaptured = captured; }
bool Input::IsBackKeyCaptured() { return State().backKeyCaptured; }

bool Input::IsHandheld() { return Device::Type() == DeviceType::Handheld; }

}  // namespace engine
