#pragma once
// How a sign-in method shows on the account screens; Id is its index in the controller's list.

#include <string>
#include <utility>

namespace Vorn::Authentication {

class AuthComponentMeta {
public:
    AuthComponentMeta() = default;
    AuthComponentMeta(std::string displayName, std::string sprite)
        : DisplayName(std::move(displayName)), Sprite(std::move(sprite)) {}

    void SetId(int id) { Id = id; }

    int Id = 0;
    std::string DisplayName;
    std::string Sprite;  // the icon's resource path; empty for none
};

}  // namespace Vorn::Authentication
