#include "services/backend/server/IsoTime.h"

#include "engine/time/DateTime.h"

namespace services::backend {

std::string IsoTime::FromUnixMs(std::int64_t ms) {
    return engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(ms)).ToString() + "+00:00";
}

}  // namespace services::backend
