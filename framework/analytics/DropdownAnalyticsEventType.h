#pragma once
// The simple class name of an analytics event class, chosen from a drop-down in the editor.

#include <string>
#include <utility>

#include "framework/general/DropdownVariable.h"

namespace Vorn::Analytics {

class DropdownAnalyticsEventType : public General::DropdownVariable {
    VORN_CLASS(DropdownAnalyticsEventType, General::DropdownVariable)

public:
    DropdownAnalyticsEventType() = default;
    explicit DropdownAnalyticsEventType(std::string eventTypeName) : DropdownVariable(std::move(eventTypeName)) {}
};

}  // namespace Vorn::Analytics
