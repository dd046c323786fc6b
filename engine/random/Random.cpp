#include "engine/random/Random.h"

#include <cmath>
#include <deque>
#include <random>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

class Xorshift128 {
public:
    void Seed(std::uint32_t seed) {
        state[0] = seed;
        for (int i = 1; i < 4; ++i) state[i] = state[i - 1] * 1812433253u + 1u;
    }

    std::uint32_t Next() {
        std::uint32_t t = state[0] ^ (state[0] << 11);
        state[0] = state[1];
        state[1] = state[2];
        state[2] = state[3];
        state[3] = state[3] ^ (state[3] >> 19) ^ t ^ (t >> 8);
        return state[3];
    }

private:
    std::uint32_t state[4] = {};
};

struct RandomState {
    Xorshift128 generator;
    std::deque<int> queuedInts;
    std::deque<float> queuedFloats;

    RandomState() { generator.Seed(std::random_device{}()); }
};

RandomState& State() {
    return Runtime::Current().State<RandomState>();
}

template <class T>
bool TakeQueued(std::deque<T>& queue, T& value) {
    if (queue.empty()) return false;
    value = queue.front();
    queue.pop_front();
    return true;
}

float DrawUnit(RandomState& state) {
    constexpr std::uint32_t Mask = 0x7FFFFF;
    return static_cast<float>(state.generator.Next() & Mask) / static_cast<float>(Mask);
}

}  // namespace

void Random::InitState(int seed) {
    State().generator.Seed(static_cast<std::uint32_t>(seed));
}

float Random::Value() {
    auto& state = State();
    float value = 0;
    return TakeQueued(state.queuedFloats, value) ? value : DrawUnit(state);
}

int Random::Range(int min, int maxExclusive) {
    auto& state = State();
    int value = 0;
    if (TakeQueued(state.queuedInts, value)) return value;
    if (maxExclusive <= min) return min;
    // Multiply-and-shift maps the 32-bit draw onto the span without modulo bias toward low values.
    auto span = static_cast<std::uint64_t>(std::int64_t(maxExclusive) - min);
    auto offset = (std::uint64_t(state.generator.Next()) * span) >> 32;
    return static_cast<int>(min + static_cast<std::int64_t>(offset));
}

float Random::Range(float min, float max) {
    auto& state = State();
    float value = 0;
    return TakeQueued(state.queuedFloats, value) ? value : std::lerp(min, max, DrawUnit(state));
}

void Random::SkipValues(long long count) {
    auto& state = State();
    for (; count > 0 && !state.queuedFloats.empty(); --count) state.queuedFloats.pop_front();
    for (; count > 0; --count) state.generator.Next();
}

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
