/*
 * Holds a search text and its substitute as a reflected value; it applies nothing itself.
 */
#pragma once
// One text substitution: every `replace` becomes `replaceWith`.

#include <string>
#include <utility>

#include "engine/reflection/Reflected.h"

namespace Vorn::General {

class ReplaceRule : public engine::Reflected {
    VORN_CLASS(ReplaceRule, engine::Reflected)

public:
    ReplaceRule() = default;
    ReplaceRule(std::string replace, std::string replaceWith)
        : replace(std::move(replace)), replaceWith(std::move(replaceWith)) {}

    // Exact and case-sensitive on both strings, so a rule from "a" to "b" differs from one from
    // "b" to "a".
    bool operator==(const ReplaceRule& other) const {
        return replace == other.replace && replaceWith == other.replaceWith;
    }

    std::string replace;
    std::string replaceWith;
};

}  // namespace Vorn::General
