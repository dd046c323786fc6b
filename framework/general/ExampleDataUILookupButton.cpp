/*
 * Ties a button to one record id; Setup must run first, or a press reports id 0.
 */
#include "framework/general/ExampleDataUILookupButton.h"

namespace Vorn::Data::Example {

void ExampleDataUILookupButton::Setup(int newId, const std::string& title) {
    id = newId;
    titleSetEvent.Invoke(title);
}

void ExampleDataUILookupButton::OnButtonPressed() {
    if (buttonPressedAction) buttonPressedAction(id);
}

}  // namespace Vorn::Data::Example
