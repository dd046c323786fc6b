#pragma once
// The pointer tests' fixture: one loaded scene, a probe that notes every pointer event its
// object receives, and taps and drags fed through the input.

#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace testing_support {

// Writes "Object:Event" for every pointer event it receives.
class Probe : public engine::Behaviour,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler,
              public engine::IDropHandler {
public:
    explicit Probe(std::vector<std::string>* calls) : calls(calls) {}

    void OnPointerDown(engine::PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(engine::PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(engine::PointerEventData& d) override { Note("Click", d); }
    void OnBeginDrag(engine::PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(engine::PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(engine::PointerEventData& d) override { Note("EndDrag", d); }
    void OnDrop(engine::PointerEventData& d) override { Note("Drop", d); }

    std::function<void(const std::string&, engine::PointerEventData&)> onEvent;

private:
    void Note(const std::string& event, engine::PointerEventData& d);

    std::vector<std::string>* calls;
};

using Calls = std::vector<std::string>;

class EventSystemTest : public EngineTest {
protected:
    EventSystemTest();

    Probe* Listen(engine::GameObject* object);
    void Tap(engine::Vector2 at);
    void Drag(engine::Vector2 from, engine::Vector2 to);
    // Whose click a tap at the point produced.
    std::string Clicked(engine::Vector2 at);

    Calls calls;
};

}  // namespace testing_support
