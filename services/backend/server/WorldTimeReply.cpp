#include "services/backend/server/WorldTimeReply.h"

#include "services/backend/server/CallerAddress.h"
#include "services/backend/server/IsoTime.h"

namespace services::backend {

nlohmann::json WorldTimeReply::Build(std::int64_t nowMs, const std::string& callerAddress) {
    const bool local = CallerAddress::IsLoopback(callerAddress);
    const std::int64_t seconds = nowMs >= 0 ? nowMs / 1000 : (nowMs - 999) / 1000;
    return {
        {"unixtime", seconds},
        {"utc_datetime", IsoTime::FromUnixMs(nowMs)},
        {"status", "success"},
        {"country", local ? "Local" : ""},
        {"countryCode", ""},
        {"region", ""},
        {"regionName", ""},
        {"city", ""},
        {"zip", ""},
        {"lat", 0.0},
        {"lon", 0.0},
        {"timezone", "UTC"},
        {"isp", ""},
        {"org", local ? "Loopback" : ""},
        {"query", callerAddress},
    };
}

}  // namespace services::backend
