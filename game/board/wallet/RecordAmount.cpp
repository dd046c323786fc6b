/*
 * Turns amounts into text and back. Both readers demand that the whole text is one number and give
 * nullopt otherwise.
 */
#include "game/board/wallet/RecordAmount.h"

#include <charconv>

#include "framework/serialization/JsonNumberFormat.h"

std::string RecordAmount::Write(double value) {
    std::string text;
    Vorn::Serialization::AppendShortestDouble(text, value);
    return text;
}

std::optional<double> RecordAmount::Read(std::string_view text) {
    std::string normalised(text);
    // A comma counts as the decimal sign only when there is no dot: "50,5" reads as 50.5, while
    // "1,234.5" keeps its comma and is refused below.
    if (normalised.find('.') == std::string::npos)
        if (std::size_t comma = normalised.find(','); comma != std::string::npos) normalised[comma] = '.';
    double value = 0;
    const char* first = normalised.data();
    const char* last = first + normalised.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || normalised.empty()) return std::nullopt;
    return value;
}

std::optional<int> RecordAmount::ReadCount(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "50.5" stops at the dot and is refused, not cut to 50.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
