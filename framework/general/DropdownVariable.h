#pragma once
// A text value that the editor offers as a drop-down; subclasses fix the choices.

#include <string>
#include <utility>

#include "engine/reflection/Reflected.h"

namespace Vorn::General {

class DropdownVariable : public engine::Reflected {
    VORN_CLASS(DropdownVariable, engine::Reflected)

public:
    DropdownVariable() = default;
    explicit DropdownVariable(std::string value) : value(std::move(value)) {}

    const std::string& Value() const { return value; }
    operator const std::string&() const { return value; }

    std::string value;
};

}  // namespace Vorn::General
