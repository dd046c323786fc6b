#pragma once
// A row of bits that finds its first, next and last set bit a word at a time: the offline
// board's index of empty slots, of the slots of each level and of the levels that hold a pair.

#include <bit>
#include <cstdint>
#include <vector>

class BitRow {
public:
    static constexpr int None = -1;

    void Set(int index) {
        const auto word = static_cast<std::size_t>(index / WordBits);
        if (word >= words.size()) words.resize(word + 1, 0);
        words[word] |= Bit(index);
    }
    void Reset(int index) {
        const auto word = static_cast<std::size_t>(index / WordBits);
        if (word < words.size()) words[word] &= ~Bit(index);
    }

    int First() const { return NextFrom(0); }
    int NextAfter(int index) const { return NextFrom(index + 1); }

    int Last() const {
        for (std::size_t word = words.size(); word-- > 0;)
            if (words[word] != 0)
                return static_cast<int>(word) * WordBits + WordBits - 1 - std::countl_zero(words[word]);
        return None;
    }

private:
    static constexpr int WordBits = 64;

    static std::uint64_t Bit(int index) { return std::uint64_t{1} << (index % WordBits); }

    int NextFrom(int index) const {
        auto word = static_cast<std::size_t>(index / WordBits);
        if (word >= words.size()) return None;
        std::uint64_t bits = words[word] & (~std::uint64_t{0} << (index % WordBits));
        while (bits == 0) {
            if (++word >= words.size()) return None;
            bits = words[word];
        }
        return static_cast<int>(word) * WordBits + std::countr_zero(bits);
    }

    std::vector<std::uint64_t> words;
};
