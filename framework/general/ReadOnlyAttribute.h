#pragma once
// Editor attribute: the field is shown but cannot be edited.

#include "engine/reflection/Reflected.h"

namespace Vorn::General {

class ReadOnlyAttribute : public engine::Reflected {
    VORN_CLASS(ReadOnlyAttribute, engine::Reflected)
};

}  // namespace Vorn::General
