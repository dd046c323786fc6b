#pragma once
// One key of a player's data: its string value and how many times it was written.

#include <cstdint>
#include <map>
#include <string>

namespace platform::backend {

struct UserDataRecord {
    std::string value;
    std::int64_t version = 0;
    std::string updatedAt;  // ISO 8601 with offset

    bool operator==(const UserDataRecord&) const = default;
};

using UserData = std::map<std::string, UserDataRecord>;

}  // namespace platform::backend
