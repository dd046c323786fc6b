/*
 * Drives RateLimiter with a clock that the test moves by hand, checking the burst, separate
 * callers, refill and a clock that steps back.
 */
#include <gtest/gtest.h>

#include "services/backend/server/RateLimiter.h"

namespace {

using services::backend::RateLimiter;

TEST(RateLimiterTest, EachCallerHasABucketThatRefillsUpToItsBurst) {
    std::int64_t now = 0;
    RateLimiter limiter({.burst = 3, .perSecond = 0.5}, [&] { return now; });
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a"));
    EXPECT_FALSE(limiter.Allow("a"));
    EXPECT_TRUE(limiter.Allow("b"));
    // At 0.5 per second a call takes 2000 ms to earn, so 1999 ms is one too few.
    now += 1999;
    EXPECT_FALSE(limiter.Allow("a"));
    now += 1;
    EXPECT_TRUE(limiter.Allow("a"));
    // An hour would earn 1800 calls, but the bucket holds only 3.
    now += 3'600'000;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.Allow("a"));
    EXPECT_FALSE(limiter.Allow("a"));
    now -= 10'000;  // a clock that steps back refills nothing
    EXPECT_FALSE(limiter.Allow("a"));
}

}  // namespace
