#pragma once
// A seed whose first draw is the generator's largest: on it Value() gives exactly 1, so a chance
// draw that reaches 1 misses even a chance of 1.

namespace testing_support {

constexpr int SeedOfLargestFirstDraw = 7597963;

}  // namespace testing_support
