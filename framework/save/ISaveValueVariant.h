#pragma once
// An owner that keeps one copy of each of its marked instance values per variant id.

#include <string>

namespace Vorn::Save {

class ISaveValueVariant {
public:
    virtual ~ISaveValueVariant() = default;
    virtual std::string SaveValueVariant() const = 0;
};

}  // namespace Vorn::Save
