#pragma once
// Base of data records that a game looks up by item id.

#include <string>

#include "engine/reflection/Reflected.h"

namespace Vorn::General {

class DataGameEntity : public engine::Reflected {
    VORN_CLASS(DataGameEntity, engine::Reflected)

public:
    virtual std::string GetItemId() const = 0;
};

}  // namespace Vorn::General
