// The runes' shown texts, through the localisation tables.
#include <array>
#include <charconv>

#include "framework/helper/SimpleUppercaseText.h"
#include "game/localisation/LocalisationManager.h"
#include "game/progression/RuneManager.h"

namespace {

// In the order of the tiers, since TierWord uses the tier's number as the index.
constexpr std::array<std::string_view, 5> TierWordKeys = {"w_common", "w_uncommon", "w_rare", "w_epic", "w_legend"};

// Without a localisation manager the placeholder text is returned, so callers need no null check.
std::string Localised(const std::string& key) {
    LocalisationManager* localisation = LocalisationManager::Instance();
    return localisation ? localisation->GetLocalisedString(key) : std::string(LocalisationManager::NotLocalised);
}

std::string Formatted(const std::string& key, std::span<const std::string> args) {
    LocalisationManager* localisation = LocalisationManager::Instance();
    return localisation ? localisation->GetFormattedString(key, args) : std::string(LocalisationManager::NotLocalised);
}

// The shortest digits that read back ("10", "12.5"), the same in every culture.
std::string MagnitudeText(float magnitude) {
    std::array<char, 32> buffer{};
    // No terminating zero is written, so the string has to be cut at the returned end.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
}

std::string TierWord(Tier tier) {
    const auto index = static_cast<std::size_t>(tier);
    // A tier outside the five words is shown with the first, "w_common".
    return Localised(std::string(index < TierWordKeys.size() ? TierWordKeys[index] : TierWordKeys[0]));
}

}  // namespace

std::string RuneManager::GetDescription(RuneEffect effect, Tier tier) const {
    // A tier outside the effect's table has magnitude 0, so its description reads with "0".
    return GetDescription(effect, GetMagnitude(effect, tier));
}

std::string RuneManager::GetDescription(RuneEffect effect, float magnitude) const {
    const RuneTemplate* rune = Find(effect);
    if (!rune) return std::string(LocalisationManager::NotLocalised);
    // The text under localisedID is a format whose single argument is the magnitude, already
    // turned into digits.
    const std::array<std::string, 1> args = {MagnitudeText(magnitude)};
    return Formatted(rune->localisedID, args);
}

std::string RuneManager::GetFormattedName(RuneEffect effect, Tier tier) const {
    const RuneTemplate* rune = Find(effect);
    // An effect without a template does not end the method: the placeholder stands in for the name
    // and the tier word is still shown.
    const std::string name = rune ? Localised(rune->name) : std::string(LocalisationManager::NotLocalised);
    // The order is fixed by the format text: the tier word is the first argument, the upper-case
    // name the second.
    const std::array<std::string, 2> args = {TierWord(tier), Vorn::Helper::SimpleUppercaseText(name)};
    return Formatted("runes_runeFormat", args);
}
