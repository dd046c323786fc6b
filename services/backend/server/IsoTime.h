#pragma once
// Points in time as replies write them: ISO 8601 in UTC with an explicit offset,
// "2024-03-05T07:08:09.25+00:00" (the fraction only when there is one), which the game's
// date reader takes.

#include <cstdint>
#include <string>

namespace services::backend {

class IsoTime {
public:
    IsoTime() = delete;

    // Milliseconds since 1970-01-01 UTC.
    static std::string FromUnixMs(std::int64_t ms);
};

}  // namespace services::backend
