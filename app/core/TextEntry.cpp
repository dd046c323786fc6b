/*
 * Each call looks for the focused field afresh and does nothing when no field is both focused and
 * interactable, so no pointer to a field outlives a call.
 */
#include "app/core/TextEntry.h"

#include <string>

#include "engine/scene/ObjectSearch.h"
#include "engine/ui/InputField.h"

namespace app {

namespace {

engine::InputField* FocusedField() {
    for (engine::InputField* field : engine::FindObjectsOfType<engine::InputField>())
        if (field->IsFocused() && field->IsInteractable()) return field;
    return nullptr;
}

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void TypeIntoFocusedField(std::string_view text) {
    if (engine::InputField* field = FocusedField()) field->SetText(field->GetText() + std::string(text));
}

void EraseInFocusedField() {
    engine::InputField* field = FocusedField();
    if (!field || field->GetText().empty()) return;
    // Works on a copy and sets it once. For "aé" the loop drops the trailing byte A9, the pop
    // after it drops the lead byte C3, and "a" remains.
    std::string text = field->GetText();
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
    field->SetText(text);
}

void SubmitFocusedField() {
    if (engine::InputField* field = FocusedField()) field->DeactivateInputField();
}

}  // namespace app
