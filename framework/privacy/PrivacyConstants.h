#pragma once
// The addresses of the privacy-policy page and of the app store's standard licence page, read
// once per run from the settings asset "Vorn/PrivacyConstants". A missing asset or address is
// logged and gives the empty text, which opens nothing.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflection/Reflected.h"

namespace Vorn::Privacy {

class PrivacyConstants final : public engine::Reflected {
    VORN_CLASS(PrivacyConstants, engine::Reflected)

public:
    static const std::string& VornPrivacyUrl();
    static const std::string& AppleEulaUrl();

    // ---- The asset's fields
    std::string vornPrivacyUrl;
    std::string appleEulaUrl;
};

void from_json(const nlohmann::json& json, PrivacyConstants& constants);

}  // namespace Vorn::Privacy
