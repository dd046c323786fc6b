#pragma once
// An editable line of text. A click focuses it; DeactivateInputField ends the edit.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField final : public Selectable, public IPointerClickHandler {
    VORN_CLASS(InputField, Selectable)

public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // Shows the text when set.
    Text* textComponent = nullptr;

    const std::string& GetText() const { return text; }
    // Cut to characterLimit (in characters, never inside one); raises onValueChanged only on a
    // change.
    void SetText(std::string_view newText);
    void SetTextWithoutNotify(std::string_view newText);

    // 0: no limit. Lowering it cuts the current text (without notifying).
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const { return focused; }
    void ActivateInputField();
    // Ends the edit: raises onEndEdit with the text when the field was focused.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(std::string_view newText, bool notify);
    std::string Limited(std::string_view raw) const;

    std::string text;
    int characterLimit = 0;
    bool focused = false;
};

}  // namespace engine
