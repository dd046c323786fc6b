#pragma once
// Per-renderer overrides of material properties, without copying the material.

#include <map>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view propertyName, Color value);
    void SetFloat(std::string_view propertyName, float value);
    // False when the block does not set the property.
    bool TryGetColor(std::string_view propertyName, Color& value) const;
    bool TryGetFloat(std::string_view propertyName, float& value) const;
    bool IsEmpty() const { return colors.empty() && floats.empty(); }
    void Clear();

private:
    std::map<int, Color> colors;
    std::map<int, float> floats;
};

}  // namespace engine
