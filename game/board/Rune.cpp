/*
 * Turns a rune's stored text into a rune and back. SaveRune writes the enumerators' integer
 * values, so renumbering RuneEffect or Tier would change what stored texts mean. The constructor
 * assigns only once both halves have parsed; a text with one good half leaves both fields at their
 * class defaults.
 */
#include "game/board/Rune.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"

namespace {

// A whole number with optional surrounding blanks and sign, as stored texts write it.
std::optional<int> ParseInt(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so "+3" would be refused without this.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit; the end check is what refuses
    // "12x".
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

Rune::Rune(std::string_view data) {
    const std::size_t bar = data.find('|');
    // Exactly one bar: "2|3" passes, "2" and "2|3|1" do not.
    const bool twoParts = bar != std::string_view::npos && data.find('|', bar + 1) == std::string_view::npos;
    const auto effect = twoParts ? ParseInt(data.substr(0, bar)) : std::nullopt;
    const auto tier = twoParts ? ParseInt(data.substr(bar + 1)) : std::nullopt;
    if (effect && tier) {
        runeEffect = static_cast<RuneEffect>(*effect);
        runeTier = static_cast<Tier>(*tier);
        return;
    }
    engine::Log::Warning("Rune: unreadable rune text \"" + std::string(data) + "\"; read as Earnings Common");
}

std::string Rune::SaveRune() const {
    return std::to_string(static_cast<int>(runeEffect)) + "|" + std::to_string(static_cast<int>(runeTier));
}
