/*
 * Builds one set of tags full of edge values and compares two sets strictly enough that a changed
 * bit in a double, a changed type or a renamed tag makes them differ.
 */
#pragma once
// Shared by the save-file tests: a set of tags of every kind and extreme, and their comparison.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/savefile/SaveTags.h"

namespace testing_support {

inline platform::SaveTags EveryKind() {
    using limits32 = std::numeric_limits<std::int32_t>;
    using limits64 = std::numeric_limits<std::int64_t>;
    using limitsD = std::numeric_limits<double>;
    platform::SaveTags tags;
    tags.Set("int zero", 0);
    tags.Set("int min", limits32::min());
    tags.Set("int max", limits32::max());
    tags.Set("int minus one", -1);
    tags.Set("long min", limits64::min());
    tags.Set("long max", limits64::max());
    tags.Set("double pi", 3.141592653589793);
    tags.Set("double minus zero", -0.0);
    tags.Set("double denormal", limitsD::denorm_min());
    tags.Set("double max", limitsD::max());
    tags.Set("double inf", limitsD::infinity());
    tags.Set("double minus inf", -limitsD::infinity());
    tags.Set("double nan", limitsD::quiet_NaN());
    // A NaN with bits of its own, so a copy that turns every NaN into the default one no longer
    // matches.
    tags.Set("double nan payload", std::bit_cast<double>(std::uint64_t{0x7FF4000000ABCDEFull}));
    tags.Set("text empty", std::string());
    tags.Set("text unicode", std::string("Schmiede \u2692 \u935B\u51B6\u5C4B \U0001F525"));
    // The explicit length keeps all three characters; built from the literal alone, the string
    // would end at the nul as "a".
    tags.Set("text with nul", std::string("a\0b", 3));
    // Longer than 65535, the largest length that fits in 16 bits.
    tags.Set("text long", std::string(70000, 'g'));
    tags.Set("", std::string("empty tag"));
    tags.Set("\u00FCber tag", 42);
    return tags;
}

// Equal tags, doubles compared bit for bit (so NaN equals the same NaN, and -0 differs from 0).
inline bool SameTags(const platform::SaveTags& a, const platform::SaveTags& b) {
    // With equal sizes, checking only ib against its end is enough to keep ia in range too.
    // Entries are paired by position, so both sets must list them in the same order.
    if (a.Size() != b.Size()) return false;
    auto ia = a.Entries().begin();
    for (auto ib = b.Entries().begin(); ib != b.Entries().end(); ++ia, ++ib) {
        // Comparing the held alternatives first also guarantees that std::get<double> below cannot
        // throw.
        if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
        const double* da = std::get_if<double>(&ia->second);
        if (da ? std::bit_cast<std::uint64_t>(*da) != std::bit_cast<std::uint64_t>(std::get<double>(ib->second))
               : ia->second != ib->second)
            return false;
    }
    return true;
}

}  // namespace testing_support
