#pragma once
// The uniform random source of the current runtime (xorshift128). Seeded from the device at
// first use; InitState makes a run repeatable. Tests can queue the exact results of the next
// draws, which are used before the generator, and count the draws a feature makes.

#include <cstdint>
#include <initializer_list>

namespace engine {

namespace detail {
struct RandomState;
}

// The current runtime's source, looked up once: for a run of many draws (the offline board's)
// where looking it up for each would cost more than the draw. Its draws are Random's; it is
// valid while that runtime lives.
class RandomSource {
public:
    float Value();                         // [0, 1], both ends included
    float ValueBelowOne();                 // [0, 1): a chance of 1 always comes up
    int Range(int min, int maxExclusive);  // [min, maxExclusive); min when maxExclusive <= min
    float Range(float min, float max);     // [min, max], both ends included
    // Uses up the next `count` Value() or ValueBelowOne() draws without making them, for callers
    // whose outcome does not depend on them but whose later draws must match.
    void SkipValues(long long count);

private:
    friend class Random;
    explicit RandomSource(detail::RandomState& state) : state(&state) {}

    detail::RandomState* state;
};

class Random {
public:
    static RandomSource Source();
    static void InitState(int seed);

    // The draws of RandomSource, on the current runtime's source.
    static float Value();
    static float ValueBelowOne();
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static void SkipValues(long long count);
    // Every draw of this runtime so far, queued and skipped ones included.
    static long long DrawsMade();

    // Results for the next Range(int, int) draws, in order.
    static void QueueInts(std::initializer_list<int> values);
    // Results for the next Value(), ValueBelowOne() and Range(float, float) draws, in order.
    static void QueueFloats(std::initializer_list<float> values);
    static void ClearQueued();
};

}  // namespace engine
