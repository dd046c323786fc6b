#pragma once
// Sample: a list button that shows a record's title and reports the record's id when pressed.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Vorn::Data::Example {

class ExampleDataUILookupButton : public engine::Behaviour {
    VORN_CLASS(ExampleDataUILookupButton, engine::Behaviour)

public:
    int Id() const { return id; }

    // Stores the id and raises titleSetEvent with the title.
    void Setup(int newId, const std::string& title);
    // Calls buttonPressedAction with the id, when one is set.
    void OnButtonPressed();

    engine::Event<std::string> titleSetEvent;
    std::function<void(int)> buttonPressedAction;

private:
    int id = 0;
};

}  // namespace Vorn::Data::Example
