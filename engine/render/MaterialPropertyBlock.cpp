/*
 * Stores override values under the ids from Material::PropertyToId, so an override and a
 * material's value for the same name share a key. Colours and floats sit in separate maps, so one
 * name can hold one of each.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Material.h"

namespace engine {

void MaterialPropertyBlock::SetColor(std::string_view propertyName, Color value) {
    colors[Material::PropertyToId(propertyName)] = value;
}

void MaterialPropertyBlock::SetFloat(std::string_view propertyName, float value) {
    floats[Material::PropertyToId(propertyName)] = value;
}

// On a miss the caller's value is left untouched, so it can be preset with a fallback.
bool MaterialPropertyBlock::TryGetColor(std::string_view propertyName, Color& value) const {
    const auto found = colors.find(Material::PropertyToId(propertyName));
    if (found == colors.end()) return false;
    value = found->second;
    return true;
}

bool MaterialPropertyBlock::TryGetFloat(std::string_view propertyName, float& value) const {
    const auto found = floats.find(Material::PropertyToId(propertyName));
    if (found == floats.end()) return false;
    value = found->second;
    return true;
}

void MaterialPropertyBlock::Clear() {
    colors.clear();
    floats.clear();
}

}  // namespace engine
