/*
 * Scans a format once and reports its pieces through two callbacks, one for literal text and one
 * for placeholder indices. Format appends text and arguments as they arrive, while Find ignores
 * the text and collects the indices. As both use Scan, a format that Find calls malformed is one
 * that Format refuses too.
 */
#include "game/localisation/PlaceholderFormat.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// Longer indices are typing errors, and would overflow.
constexpr std::size_t MaxIndexDigits = 4;

struct Scanner {
    std::function<void(std::string_view)> literal;
    std::function<void(std::size_t)> placeholder;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string At(std::size_t position) { return " at position " + std::to_string(position); }

// Walks the format once; answers the first fault, or an empty text.
std::string Scan(std::string_view format, const Scanner& scanner) {
    std::size_t position = 0;
    while (position < format.size()) {
        const std::size_t brace = format.find_first_of("{}", position);
        // Without a further brace the length is huge, and substr cuts it to the rest of the text.
        // The piece may be empty.
        scanner.literal(format.substr(position, brace - position));
        if (brace == std::string_view::npos) break;
        const char c = format[brace];
        // A doubled brace is tested first, so "{{0}}" gives "{", "0" and "}", the literal text
        // "{0}", and no placeholder.
        if (brace + 1 < format.size() && format[brace + 1] == c) {
            scanner.literal(format.substr(brace, 1));
            position = brace + 2;
            continue;
        }
        if (c == '}') return "unmatched \"}\"" + At(brace);
        std::size_t end = brace + 1;
        while (end < format.size() && IsDigit(format[end])) ++end;
        // For "{12}" at 0, end stops at 3, so digits is 3 - 0 - 1 = 2, the index is 12 and the
        // scan resumes at 4.
        const std::size_t digits = end - brace - 1;
        if (digits == 0 || end >= format.size() || format[end] != '}') return "malformed placeholder" + At(brace);
        // "{9999}" passes and "{10000}" does not. The limit counts digits, leading zeros included,
        // and keeps stoul within range.
        if (digits > MaxIndexDigits) return "placeholder index too large" + At(brace);
        scanner.placeholder(std::stoul(std::string(format.substr(brace + 1, digits))));
        position = end + 1;
    }
    return {};
}

}  // namespace

PlaceholderFormat::Formatted PlaceholderFormat::Format(std::string_view format, std::span<const std::string> args) {
    Formatted result;
    // Only the first index without an argument is kept, and the scan goes on: with one argument,
    // "{2} {" reports the malformed brace at position 4, not the missing argument.
    std::optional<std::size_t> missing;
    result.error = Scan(format, {
                                    [&](std::string_view text) { result.text.append(text); },
                                    [&](std::size_t index) {
                                        if (index < args.size())
                                            result.text.append(args[index]);
                                        else if (!missing)
                                            missing = index;
                                    },
                                });
    if (result.Ok() && missing)
        result.error = "placeholder {" + std::to_string(*missing) + "} has no argument (" +
                       std::to_string(args.size()) + " given)";
    // Pieces before the fault were already appended; a failed result carries no half-filled text.
    if (!result.Ok()) result.text.clear();
    return result;
}

PlaceholderFormat::Placeholders PlaceholderFormat::Find(std::string_view format) {
    Placeholders result;
    result.error = Scan(format, {
                                    [](std::string_view) {},
                                    [&](std::size_t index) { result.indices.push_back(index); },
                                });
    std::sort(result.indices.begin(), result.indices.end());
    // unique drops only neighbouring repeats, so the sort must come first: "{1} {0} {1}" gives 0,
    // 1.
    result.indices.erase(std::unique(result.indices.begin(), result.indices.end()), result.indices.end());
    if (!result.Ok()) result.indices.clear();
    return result;
}
