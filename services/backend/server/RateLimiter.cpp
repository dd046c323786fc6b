#include "services/backend/server/RateLimiter.h"

#include <algorithm>

namespace services::backend {

RateLimiter::RateLimiter(Settings settings, std::function<std::int64_t()> nowMs)
    : settings(settings), nowMs(std::move(nowMs)) {}

double RateLimiter::Refilled(const Bucket& bucket, std::int64_t now) const {
    const double seconds = static_cast<double>(std::max<std::int64_t>(0, now - bucket.atMs)) / 1000.0;
    return std::min(settings.burst, bucket.tokens + seconds * settings.perSecond);
}

void RateLimiter::ForgetIdle(std::int64_t now) {
    std::erase_if(buckets, [&](const auto& entry) { return Refilled(entry.second, now) >= settings.burst; });
}

bool RateLimiter::Allow(const std::string& caller) {
    const std::int64_t now = nowMs();
    std::lock_guard lock(mutex);
    if (buckets.size() >= MaxCallers) ForgetIdle(now);
    auto [found, added] = buckets.try_emplace(caller, Bucket{settings.burst, now});
    Bucket& bucket = found->second;
    bucket.tokens = Refilled(bucket, now);
    bucket.atMs = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

}  // namespace services::backend
