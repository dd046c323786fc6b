#pragma once
// One key of a player's data: a string value and the number of times the key was written.

#include <cstdint>
#include <string>

namespace services::backend {

struct UserDataEntry {
    std::string key;
    std::string value;
    std::int64_t version = 0;
    std::int64_t updatedAtMs = 0;  // milliseconds since 1970-01-01 UTC

    bool operator==(const UserDataEntry&) const = default;
};

}  // namespace services::backend
