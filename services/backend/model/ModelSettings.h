#pragma once
// The account rules' limits and clock. Tests move the clock to let tickets expire.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace services::backend {

struct ModelSettings {
    static constexpr std::int64_t DayMs = 24LL * 60 * 60 * 1000;

    std::int64_t ticketLifetimeMs = DayMs;
    std::size_t maxValueBytes = 512 * 1024;  // one data value, one save text, one comment
    std::size_t maxKeysPerUpdate = 64;
    // Milliseconds since 1970-01-01 UTC.
    std::function<std::int64_t()> nowMs = [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    // Told what failed when a store call throws; the caller only hears that the store is
    // unavailable.
    std::function<void(std::string_view)> onStoreFailure;
};

}  // namespace services::backend
