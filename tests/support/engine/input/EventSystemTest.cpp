/*
 * Feeds pointer phases to the input and steps frames so that they are handled, while probes write
 * what they receive into the fixture's one shared list.
 */
#include "support/engine/input/EventSystemTest.h"

#include "engine/input/Input.h"

namespace testing_support {

using engine::Input;
using engine::PointerPhase;

void Probe::Note(const std::string& event, engine::PointerEventData& d) {
    calls->push_back(Name() + ":" + event);
    if (onEvent) onEvent(event, d);
}

EventSystemTest::EventSystemTest() {
    AddScene("Main");
    LoadNow("Main");
}

Probe* EventSystemTest::Listen(engine::GameObject* object) { return object->AddComponent<Probe>(&calls); }

void EventSystemTest::Tap(engine::Vector2 at) {
    Input::FeedPointer(PointerPhase::Down, at);
    // Press and release are both queued before a single frame, whereas Drag() gives each phase its
    // own.
    Input::FeedPointer(PointerPhase::Up, at);
    Step();
}

void EventSystemTest::Drag(engine::Vector2 from, engine::Vector2 to) {
    Input::FeedPointer(PointerPhase::Down, from);
    Step();
    Input::FeedPointer(PointerPhase::Move, to);
    Step();
    Input::FeedPointer(PointerPhase::Up, to);
    Step();
}

std::string EventSystemTest::Clicked(engine::Vector2 at) {
    calls.clear();
    Tap(at);
    // The first click wins; "Button:Click" has 12 characters, and dropping the 6 of ":Click"
    // leaves "Button".
    for (const std::string& call : calls)
        if (call.ends_with(":Click")) return call.substr(0, call.size() - 6);
    return "";
}

}  // namespace testing_support
