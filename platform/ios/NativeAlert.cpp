/*
 * Gathers an alert's texts and buttons, then hands the whole to NativeAlertFacility, which stores
 * a copy, so buttons added after Show do not reach the alert already presented.
 */
#include "platform/ios/NativeAlert.h"

#include <utility>

#include "platform/ios/NativeAlertFacility.h"

namespace platform::ios {

NativeAlert::NativeAlert(std::string title, std::string message)
    : title(std::move(title)), message(std::move(message)) {}

void NativeAlert::AddButton(std::string label, Action action) {
    buttons.push_back({std::move(label), std::move(action)});
}

void NativeAlert::Show() const { NativeAlertFacility::Present(*this); }

}  // namespace platform::ios
