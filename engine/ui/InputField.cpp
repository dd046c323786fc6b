/*
 * Holds a field's text, limit and focus. Text changes run through Set, which cuts, compares,
 * stores and shows the text before any event goes out; focus starts with a click or call and ends
 * in onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Text.h"

namespace engine {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string InputField::Limited(std::string_view raw) const {
    if (characterLimit <= 0) return std::string(raw);
    int characters = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (IsContinuationByte(raw[i])) continue;
        // Index i starts the first character past the limit: with a limit of 2, "aéb" is cut at
        // byte 3, after the two-byte é.
        if (characters == characterLimit) return std::string(raw.substr(0, i));
        ++characters;
    }
    return std::string(raw);
}

void InputField::Set(std::string_view newText, bool notify) {
    // A copy is needed because SetCharacterLimit passes a view of text itself.
    std::string next = Limited(newText);
    if (next == text) return;
    text = std::move(next);
    if (textComponent) textComponent->text = text;
    if (notify) onValueChanged.Invoke(text);
}

void InputField::SetText(std::string_view newText) { Set(newText, true); }

void InputField::SetTextWithoutNotify(std::string_view newText) { Set(newText, false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit < 0 ? 0 : limit;
    Set(text, false);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused = true;
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event, so a handler that ends the edit again does not raise it twice.
    focused = false;
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnDisable() { DeactivateInputField(); }

}  // namespace engine
