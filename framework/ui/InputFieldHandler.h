#pragma once
// Filters the text of one input field and can remember it in the preference store. The scene
// wires the field's end-of-edit and value-changed events to OnInputComplete and OnInputUpdated;
// each new text then has every match of regexString removed (when applyRegexToInput), is
// turned into upper case (when toUpper), goes back into the field, reaches
// inputCompleteAction, and is stored under saveKey (when saveValue).
//
// An expression that does not compile is logged at each set and the text stays unfiltered.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class InputField;
}

namespace Vorn::UI {

class InputFieldHandler : public engine::Behaviour {
    VORN_CLASS(InputFieldHandler, engine::Behaviour)

public:
    // ---- Scene settings
    engine::InputField* inputField = nullptr;
    // Empty the field each time the component is enabled.
    bool clearOnEnable = false;
    bool applyRegexToInput = false;
    std::string regexString;
    bool toUpper = false;
    bool saveValue = false;
    std::string saveKey;

    // Called with the field's text after every set.
    engine::Event<const std::string&> inputCompleteAction;

    std::string CurrentValue() const;
    void SetText(std::string text);
    void Reset() { SetText(""); }
    void OnInputComplete(const std::string& updatedValue) { SetText(updatedValue); }
    void OnInputUpdated(const std::string& updatedValue) { SetText(updatedValue); }

protected:
    void OnEnable() override;
    // A stored non-empty text replaces the scene's.
    void Start() override;

private:
    std::string Filtered(std::string text) const;
};

}  // namespace Vorn::UI
