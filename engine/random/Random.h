#pragma once
// The uniform random source of the current runtime (xorshift128). Seeded from the device at
// first use; InitState makes a run repeatable. Tests can queue the exact results of the next
// draws, which are used before the generator.

#include <cstdint>
#include <initializer_list>

namespace engine {

class Random {
public:
    static void InitState(int seed);

    static float Value();                         // [0, 1], both ends included
    static int Range(int min, int maxExclusive);  // [min, maxExclusive); min when maxExclusive <= min
    static float Range(float min, float max);     // [min, max], both ends included
    // Uses up the next `count` Value() draws without making them, for callers whose outcome
    // does not depend on them but whose later draws must match.
    static void SkipValues(long long count);

    // Results for the next Range(int, int) draws, in order.
    static void QueueInts(std::initializer_list<int> values);
    // Results for the next Value() and Range(float, float) draws, in order.
    static void QueueFloats(std::initializer_list<float> values);
    static void ClearQueued();
};

}  // namespace engine
