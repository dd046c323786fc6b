#pragma once
// Base of the log categories: empty marker classes, known to the logger only by their simple
// type name, so each is registered in the program's type list.

#include "engine/reflection/Reflected.h"

namespace Vorn::Debugging {

class LogCategory : public engine::Reflected {
    VORN_CLASS(LogCategory, engine::Reflected)
protected:
    LogCategory() = default;
};

}  // namespace Vorn::Debugging
