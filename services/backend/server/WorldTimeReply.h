#pragma once
// The world-time and IP-information reply of "/api/ip/": the current time (`unixtime`,
// `utc_datetime`) and what the server knows of the caller's address (`status`, `country`,
// `countryCode`, `region`, `regionName`, `city`, `zip`, `lat`, `lon`, `timezone`, `isp`,
// `org`, `query`). The server has no location data: a loopback caller is reported plainly as
// local, any other caller with its address and the rest empty.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace services::backend {

class WorldTimeReply {
public:
    WorldTimeReply() = delete;

    static nlohmann::json Build(std::int64_t nowMs, const std::string& callerAddress);
};

}  // namespace services::backend
