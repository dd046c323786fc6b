#pragma once
// The xorshift128 generator: behind the runtime's shared random source, and behind any module
// whose draws must not move the shared sequence. A default one is seeded from the device.

#include <cstdint>
#include <random>

namespace engine {

class Xorshift128 {
public:
    Xorshift128() { Seed(std::random_device{}()); }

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

    // Uniform in [0, span). Multiply-and-shift maps the draw onto the span without modulo bias
    // toward low values.
    std::uint32_t Below(std::uint32_t span) { return static_cast<std::uint32_t>((std::uint64_t(Next()) * span) >> 32); }

private:
    std::uint32_t state[4] = {};
};

}  // namespace engine
