#pragma once
// One posted feedback form.

#include <cstdint>
#include <string>

namespace services::backend {

struct FeedbackEntry {
    std::string deviceId;
    std::string rating;  // "1" to "5", or "N/A"
    std::string comment;
    std::int64_t receivedAtMs = 0;
};

}  // namespace services::backend
