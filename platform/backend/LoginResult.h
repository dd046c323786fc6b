#pragma once
// A successful sign-in. The session ticket stays inside the client.

#include <string>

namespace platform::backend {

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
};

}  // namespace platform::backend
