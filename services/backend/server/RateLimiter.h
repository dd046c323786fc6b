#pragma once
// Limits the public calls per caller: each caller has a bucket of `burst` calls that refills
// at `perSecond`. Callers whose bucket is full again are forgotten once more than MaxCallers
// are tracked, so the memory stays bounded. Thread-safe. Each server process limits on its
// own.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace services::backend {

class RateLimiter {
public:
    static constexpr std::size_t MaxCallers = 100'000;

    struct Settings {
        double burst = 30;
        double perSecond = 0.5;
    };

    RateLimiter(Settings settings, std::function<std::int64_t()> nowMs);

    // Takes one call from the caller's bucket; false when it is empty.
    bool Allow(const std::string& caller);

private:
    struct Bucket {
        double tokens;
        std::int64_t atMs;
    };

    double Refilled(const Bucket& bucket, std::int64_t nowMs) const;
    void ForgetIdle(std::int64_t nowMs);

    Settings settings;
    std::function<std::int64_t()> nowMs;
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
};

}  // namespace services::backend
