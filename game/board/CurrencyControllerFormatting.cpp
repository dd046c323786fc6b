// The wallet's number texts.

#include <cmath>

#include "engine/locale/NumberCulture.h"
#include "game/board/CurrencyController.h"
#include "game/board/DecimalText.h"
#include "game/board/MergeManager.h"

namespace {

// "AA".."AZ", "BA".."BZ" as one text, two letters each.
constexpr std::array<char, 104> kLetterPairs = [] {
    // Built at compile time into static storage, because the suffix table keeps views into it. For
    // i = 27 both i / 26 and i % 26 are 1, giving "BB" at positions 54 and 55.
    std::array<char, 104> pairs{};
    for (std::size_t i = 0; i < 52; ++i) {
        pairs[i * 2] = static_cast<char>('A' + i / 26);
        pairs[i * 2 + 1] = static_cast<char>('A' + i % 26);
    }
    return pairs;
}();

constexpr std::array<std::string_view, CurrencyController::SuffixCount> kSuffixes = [] {
    constexpr std::string_view singles = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The index is the number of divisions by 1000: 0 to 4 are the short names, 5 to 30 the single
    // letters and 31 to 82 the pairs. So "A" means 10^15 and "AA" 10^93. A new entry shifts those
    // behind it and must match SuffixCount.
    std::array<std::string_view, CurrencyController::SuffixCount> suffixes{"", "k", "m", "b", "t"};
    for (std::size_t i = 0; i < 26; ++i) suffixes[5 + i] = singles.substr(i, 1);
    for (std::size_t i = 0; i < 52; ++i) suffixes[31 + i] = std::string_view(kLetterPairs.data() + i * 2, 2);
    return suffixes;
}();

// At most four characters of a text with a fraction; never a bare separator at the end.
std::string CutToFourCharacters(std::string text) {
    // "12.345" becomes "12.3", and "123.456" is cut to "123." and then loses the point. The digits
    // are cut, not rounded, and the text must still use '.' at this stage.
    if (text.find('.') == std::string::npos) return text;
    if (text.size() > 4) text.resize(4);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string WithDeviceSeparator(std::string text) {
    // Runs after the cutting, which looks for '.' and counts single characters.
    const std::string& separator = engine::NumberCulture::DecimalSeparator();
    if (std::size_t dot = text.find('.'); dot != std::string::npos && separator != ".")
        text.replace(dot, 1, separator);
    return text;
}

// The whole number, halves to the even neighbour.
std::string RoundedToEven(double value) {
    return DecimalText::General(std::nearbyint(value), engine::NumberCulture::DecimalSeparator());
}

// Mantissa below 10 and the number of tenfold divisions; infinity stops at the cap.
std::pair<double, int> TenfoldSplit(double value) {
    // Finite doubles end near 10^308 and never reach the cap; infinity stays infinite when divided
    // and would loop forever without it.
    constexpr int kMaxDivisions = 500;
    int count = 0;
    while (value >= 10 && count < kMaxDivisions) {
        value /= 10;
        ++count;
    }
    return {value, count};
}

}  // namespace

const std::array<std::string_view, CurrencyController::SuffixCount>& CurrencyController::Suffixes() {
    return kSuffixes;
}

std::string CurrencyController::FormatToString(double value) {
    return MergeManager::useScientific() ? GetScientificFormat(value) : CurrencyToString(value);
}

std::string CurrencyController::CurrencyToString(double valueToConvert) {
    double v = valueToConvert;
    int i = 0;
    // Values below 1000, negative ones included, skip the loop and get no suffix. 45600 is divided
    // once and becomes "45.6k".
    while (v >= 1000) {
        v /= 1000;
        // Checked before the table is read, so i stays within it. The exponential text is made
        // from the original value, not the divided one.
        if (++i == SuffixCount)
            return DecimalText::Exponential(valueToConvert, 2, engine::NumberCulture::DecimalSeparator());
    }
    std::string text = i == 0 ? DecimalText::Fixed(v, 0, ".") : DecimalText::UpTo(v, 3, ".");
    return WithDeviceSeparator(CutToFourCharacters(std::move(text))) + std::string(kSuffixes[i]);
}

std::string CurrencyController::GetScientificFormat(double value) {
    const std::string& decimal = engine::NumberCulture::DecimalSeparator();
    // Written as a negation so that a NaN, which fails every comparison, takes this branch too.
    if (!(value >= 1000)) return RoundedToEven(value);
    if (value < 10000) return DecimalText::Fixed(value, 0, decimal, engine::NumberCulture::GroupSeparator());
    // 12345 splits into 1.2345 and 4, shown as "1.23e4".
    auto [mantissa, count] = TenfoldSplit(value);
    return DecimalText::Fixed(mantissa, 2, decimal) + "e" + std::to_string(count);
}

std::string CurrencyController::GetScientificFormatAlt(double value) {
    // Stays with whole numbers up to a million, without grouping; 1234567 gives "1.23E+6".
    if (!(value >= 1000000)) return RoundedToEven(value);
    auto [mantissa, count] = TenfoldSplit(value);
    return DecimalText::Fixed(mantissa, 2, engine::NumberCulture::DecimalSeparator()) + "E+" + std::to_string(count);
}
