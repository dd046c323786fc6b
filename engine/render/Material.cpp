/*
 * Keeps a material's values in maps keyed by small integer ids, which PropertyToId hands out per
 * name. The accessors that take a name look up its id first and then use the same maps as those
 * that take an id, so both reach the same entry. The id table belongs to the current Runtime, so
 * an id should not be carried over to another one.
 */
#include "engine/render/Material.h"

#include <string>
#include <unordered_map>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct PropertyIds {
    std::unordered_map<std::string, int> ids;
};

// Reads without inserting, as operator[] would, so HasProperty stays false after an unset property
// is read.
template <class Map, class Value>
Value Find(const Map& map, int id, Value fallback) {
    const auto found = map.find(id);
    return found != map.end() ? found->second : fallback;
}

}  // namespace

int Material::PropertyToId(std::string_view propertyName) {
    auto& ids = Runtime::Current().State<PropertyIds>().ids;
    // The table's size before the insert becomes the id of a new name: the first name gets 0, the
    // second 1, and asking for the first again still gives 0. Entries must not be erased, or a
    // later size would repeat an id in use.
    return ids.try_emplace(std::string(propertyName), static_cast<int>(ids.size())).first->second;
}

bool Material::HasProperty(std::string_view propertyName) const {
    const int id = PropertyToId(propertyName);
    // An id does not say which kind of value it names, so all four maps are searched.
    return colors.count(id) || floats.count(id) || offsets.count(id) || scales.count(id);
}

Color Material::GetColor(int propertyId) const { return Find(colors, propertyId, Color::Clear()); }
void Material::SetColor(int propertyId, Color value) { colors[propertyId] = value; }
Color Material::GetColor(std::string_view propertyName) const { return GetColor(PropertyToId(propertyName)); }
void Material::SetColor(std::string_view propertyName, Color value) { SetColor(PropertyToId(propertyName), value); }

float Material::GetFloat(int propertyId) const { return Find(floats, propertyId, 0.0f); }
void Material::SetFloat(int propertyId, float value) { floats[propertyId] = value; }
float Material::GetFloat(std::string_view propertyName) const { return GetFloat(PropertyToId(propertyName)); }
void Material::SetFloat(std::string_view propertyName, float value) { SetFloat(PropertyToId(propertyName), value); }

Vector2 Material::GetTextureOffset(std::string_view propertyName) const {
    return Find(offsets, PropertyToId(propertyName), Vector2::Zero());
}
void Material::SetTextureOffset(std::string_view propertyName, Vector2 offset) {
    offsets[PropertyToId(propertyName)] = offset;
}
Vector2 Material::GetTextureScale(std::string_view propertyName) const {
    return Find(scales, PropertyToId(propertyName), Vector2::One());
}
void Material::SetTextureScale(std::string_view propertyName, Vector2 scale) {
    scales[PropertyToId(propertyName)] = scale;
}

}  // namespace engine
