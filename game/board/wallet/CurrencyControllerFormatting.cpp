// The wallet's number texts.

#include <cmath>

#include "engine/locale/NumberCulture.h"
#include "game/board/wallet/CurrencyController.h"
#include "game/board/wallet/DecimalText.h"
#include "game/board/wallet/NumberStyle.h"
#include "game/board/wallet/PowerSplit.h"

namespace {

// "AA".."AZ", "BA".."BZ" as one text, two letters each.
constexpr std::array<char, 104> kLetterPairs = [] {
    // Pair i takes its first letter from i / 26 and its second from i % 26: i = 27 gives 'B' and
    // 'B', stored at 54 and 55.
    std::array<char, 104> pairs{};
    for (std::size_t i = 0; i < 52; ++i) {
        pairs[i * 2] = static_cast<char>('A' + i / 26);
        pairs[i * 2 + 1] = static_cast<char>('A' + i % 26);
    }
    return pairs;
}();

// Indexed by the number of thousandfold steps: 0 to 4 are the short names, 5 to 30 the single
// letters, 31 to 82 the pairs, so 1.5e15 takes five steps and reads 1.5A. The pair entries are
// views into kLetterPairs, which therefore has to keep static storage.
constexpr std::array<std::string_view, CurrencyController::SuffixCount> kSuffixes = [] {
    constexpr std::string_view singles = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::array<std::string_view, CurrencyController::SuffixCount> suffixes{"", "k", "m", "b", "t"};
    for (std::size_t i = 0; i < 26; ++i) suffixes[5 + i] = singles.substr(i, 1);
    for (std::size_t i = 0; i < 52; ++i) suffixes[31 + i] = std::string_view(kLetterPairs.data() + i * 2, 2);
    return suffixes;
}();

// At most four characters of a text with a fraction; never a bare separator at the end.
std::string CutToFourCharacters(std::string text) {
    // Cuts rather than rounds: "45.678" becomes "45.6", and "123.456" becomes "123." and then
    // "123". A text without a point keeps its full length.
    if (text.find('.') == std::string::npos) return text;
    if (text.size() > 4) text.resize(4);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string WithDeviceSeparator(std::string text) {
    const std::string& separator = engine::NumberCulture::DecimalSeparator();
    if (std::size_t dot = text.find('.'); dot != std::string::npos && separator != ".") text.replace(dot, 1, separator);
    return text;
}

// The whole number, halves to the even neighbour.
std::string RoundedToEven(double value) {
    // The rounding has to come before DecimalText, which takes halves away from zero: 2.5 reads 2
    // here, where Fixed would give 3.
    return DecimalText::General(std::nearbyint(value), engine::NumberCulture::DecimalSeparator());
}

// The mantissa with two decimals, the marker and the number of tenfold steps (at most 500).
std::string MantissaAndExponent(double value, std::string_view marker) {
    constexpr int kMaxSteps = 500;
    PowerSplit split = PowerSplit::Of(value, 1, kMaxSteps);
    return DecimalText::Fixed(split.mantissa, 2, engine::NumberCulture::DecimalSeparator()) + std::string(marker) +
           std::to_string(split.steps);
}

}  // namespace

const std::array<std::string_view, CurrencyController::SuffixCount>& CurrencyController::Suffixes() {
    return kSuffixes;
}

std::string CurrencyController::FormatToString(double value) {
    return NumberStyle::Scientific() ? GetScientificFormat(value) : CurrencyToString(value);
}

std::string CurrencyController::CurrencyToString(double valueToConvert) {
    PowerSplit split = PowerSplit::Of(valueToConvert, 3, SuffixCount);
    // The table's last index is 82, so 83 steps have no suffix and must return before the lookup.
    // The exponential text is made from the whole value, not from the mantissa.
    if (split.steps == SuffixCount)
        return DecimalText::Exponential(valueToConvert, 2, engine::NumberCulture::DecimalSeparator());
    // The point stays '.' until the cut, which searches for that character and counts it as one;
    // the device's separator goes in last.
    std::string text =
        split.steps == 0 ? DecimalText::Fixed(split.mantissa, 0, ".") : DecimalText::UpTo(split.mantissa, 3, ".");
    return WithDeviceSeparator(CutToFourCharacters(std::move(text))) + std::string(kSuffixes[split.steps]);
}

std::string CurrencyController::GetScientificFormat(double value) {
    // Written as a negation so that NaN lands here too and reads "NaN". Negative amounts also take
    // this path and stay ungrouped.
    if (!(value >= 1000)) return RoundedToEven(value);
    if (value < 10000)
        return DecimalText::Fixed(value, 0, engine::NumberCulture::DecimalSeparator(),
                                  engine::NumberCulture::GroupSeparator());
    return MantissaAndExponent(value, "e");
}

std::string CurrencyController::GetScientificFormatAlt(double value) {
    if (!(value >= 1000000)) return RoundedToEven(value);
    return MantissaAndExponent(value, "E+");
}
