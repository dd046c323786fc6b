#pragma once
// A shader name with named colour, float and texture placement properties. Shared between
// renderers through shared_ptr; Renderer::GetMaterial makes a renderer its own copy.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Material {
public:
    static constexpr const char* MainColor = "_Color";
    static constexpr const char* MainTexture = "_MainTex";

    explicit Material(std::string shaderName = "Standard") : shader(std::move(shaderName)) {}

    std::string name;
    std::string shader;

    // The same number for the same name for the life of the runtime.
    static int PropertyToId(std::string_view propertyName);

    bool HasProperty(std::string_view propertyName) const;
    // An unset colour reads clear black and an unset float 0.
    Color GetColor(std::string_view propertyName) const;
    void SetColor(std::string_view propertyName, Color value);
    Color GetColor(int propertyId) const;
    void SetColor(int propertyId, Color value);
    float GetFloat(std::string_view propertyName) const;
    void SetFloat(std::string_view propertyName, float value);
    float GetFloat(int propertyId) const;
    void SetFloat(int propertyId, float value);

    Color MainColorValue() const { return GetColor(MainColor); }
    void SetMainColor(Color value) { SetColor(MainColor, value); }

    // Texture placement; unset: offset (0, 0), tiling (1, 1).
    Vector2 GetTextureOffset(std::string_view propertyName = MainTexture) const;
    void SetTextureOffset(std::string_view propertyName, Vector2 offset);
    Vector2 GetTextureScale(std::string_view propertyName = MainTexture) const;
    void SetTextureScale(std::string_view propertyName, Vector2 scale);

    const std::map<int, Color>& Colors() const { return colors; }
    const std::map<int, float>& Floats() const { return floats; }

private:
    std::map<int, Color> colors;
    std::map<int, float> floats;
    std::map<int, Vector2> offsets;
    std::map<int, Vector2> scales;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
