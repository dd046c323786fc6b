/*
 * Turns raw 32-bit generator output into floats and ints, with the generator, queues and draw
 * count held in the current runtime's state. The value and range methods of RandomSource all go
 * through Draw, which picks between a queued result and the generator; SkipValues changes the
 * state directly. Random's static draws look the state up on each call and then use a temporary
 * RandomSource.
 */
#include "engine/random/Random.h"

#include <cmath>
#include <deque>

#include "engine/core/Runtime.h"
#include "engine/random/Xorshift128.h"

namespace engine {

namespace detail {

struct RandomState {
    Xorshift128 generator;
    std::deque<int> queuedInts;
    std::deque<float> queuedFloats;
    long long drawsMade = 0;
};

}  // namespace detail

namespace {

using detail::RandomState;

RandomState& State() { return Runtime::Current().State<RandomState>(); }

// Keeps 23 bits, which a float holds exactly. The largest unit, 8388607, gives 1 with the closed
// divisor and 8388607/8388608, about 0.99999988, with the half-open one.
constexpr std::uint32_t UnitMask = 0x7FFFFF;
constexpr float ClosedDivisor = static_cast<float>(UnitMask);        // reaches 1
constexpr float HalfOpenDivisor = static_cast<float>(UnitMask + 1);  // stops short of 1

float Unit(Xorshift128& generator, float divisor) { return static_cast<float>(generator.Next() & UnitMask) / divisor; }

// Every draw is counted and takes a queued result, as it is, before the generator's.
template <class T, class Make>
T Draw(RandomState& state, std::deque<T> RandomState::*queue, Make make) {
    ++state.drawsMade;
    std::deque<T>& queued = state.*queue;
    if (queued.empty()) return make(state.generator);
    const T value = queued.front();
    queued.pop_front();
    return value;
}

}  // namespace

// ---- RandomSource

float RandomSource::Value() {
    return Draw(*state, &RandomState::queuedFloats,
                [](Xorshift128& generator) { return Unit(generator, ClosedDivisor); });
}

float RandomSource::ValueBelowOne() {
    return Draw(*state, &RandomState::queuedFloats,
                [](Xorshift128& generator) { return Unit(generator, HalfOpenDivisor); });
}

int RandomSource::Range(int min, int maxExclusive) {
    return Draw(*state, &RandomState::queuedInts, [min, maxExclusive](Xorshift128& generator) {
        // An empty range leaves the generator where it was, though Draw has already counted the
        // call.
        if (maxExclusive <= min) return min;
        // Subtracting in 64 bits keeps wide ranges from overflowing int. For min -2 and
        // maxExclusive 3 the span is 5, Below gives 0 to 4, and the result is -2 to 2.
        const auto span = static_cast<std::uint32_t>(std::int64_t(maxExclusive) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(generator.Below(span)));
    });
}

float RandomSource::Range(float min, float max) {
    return Draw(*state, &RandomState::queuedFloats,
                [min, max](Xorshift128& generator) { return std::lerp(min, max, Unit(generator, ClosedDivisor)); });
}

// Queued floats go first, then one generator step per remaining draw, as Draw and Unit would use
// them. With 2 queued and a count of 5, it pops 2 and steps 3 times. A count of zero or less
// changes nothing.
void RandomSource::SkipValues(long long count) {
    if (count > 0) state->drawsMade += count;
    for (; count > 0 && !state->queuedFloats.empty(); --count) state->queuedFloats.pop_front();
    for (; count > 0; --count) state->generator.Next();
}

// ---- Random

RandomSource Random::Source() { return RandomSource(State()); }

// Reseeds the generator only; queued results and the draw count stay.
void Random::InitState(int seed) { State().generator.Seed(static_cast<std::uint32_t>(seed)); }

float Random::Value() { return Source().Value(); }

float Random::ValueBelowOne() { return Source().ValueBelowOne(); }

int Random::Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }

float Random::Range(float min, float max) { return Source().Range(min, max); }

void Random::SkipValues(long long count) { Source().SkipValues(count); }

long long Random::DrawsMade() { return State().drawsMade; }

void Random::QueueInts(std::initializer_list<int> values) {
    auto& queue = State().queuedInts;
    queue.insert(queue.end(), values);
}

void Random::QueueFloats(std::initializer_list<float> values) {
    auto& queue = State().queuedFloats;
    queue.insert(queue.end(), values);
}

void Random::ClearQueued() {
    auto& state = State();
    state.queuedInts.clear();
    state.queuedFloats.clear();
}

}  // namespace engine
