#pragma once
// Why the program itself is about to take the focus away ("watch_ad", "native_dialog_Oops!").

#include <string>
#include <utility>

#include "engine/reflection/Reflected.h"

namespace Vorn::General {

class AppFocusMethodInfo : public engine::Reflected {
    VORN_CLASS(AppFocusMethodInfo, engine::Reflected)

public:
    explicit AppFocusMethodInfo(std::string triggerMethod) : triggerMethod(std::move(triggerMethod)) {}

    const std::string& TriggerMethod() const { return triggerMethod; }

private:
    std::string triggerMethod;
};

}  // namespace Vorn::General
