#pragma once
// Typing goes to the input field that has focus, if any: text is appended (the field cuts it
// to its limit), backspace takes off the last character, return ends the edit.

#include <string_view>

namespace app {

void TypeIntoFocusedField(std::string_view text);
void EraseInFocusedField();
void SubmitFocusedField();

}  // namespace app
