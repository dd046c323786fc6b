#pragma once
// The signed-in account's ids: the backend player id and the linked device and custom ids.

#include <optional>
#include <string>

namespace platform::backend {

struct AccountInfo {
    std::string playerId;
    std::optional<std::string> androidDeviceId;
    std::optional<std::string> customId;

    bool operator==(const AccountInfo&) const = default;
};

}  // namespace platform::backend
