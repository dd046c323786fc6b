/*
 * Reads the boost table and draws variants from it. ReadTemplates goes through ReadTemplate,
 * ReadVariants and ReadPair, which note each problem in the shared TuningFile and read on, so one
 * pass gathers them all. Only at the end is the table accepted or dropped as a whole.
 */
#include "game/progression/BoostTemplate.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "game/core/TuningFile.h"

namespace {

// Long enough for any boost the board can bear; a longer one is a typing slip.
constexpr float LongestBoostSeconds = 3600;
constexpr float StrongestBoost = 1000;

MagnitudeTimePair ReadPair(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    MagnitudeTimePair pair{file.Float(json, "magnitude", entry), file.Float(json, "time", entry)};
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(pair.magnitude >= 1 && pair.magnitude <= StrongestBoost))
        file.Refuse(entry, "magnitude must be from 1 to " + std::to_string(static_cast<int>(StrongestBoost)));
    if (!(pair.time > 0 && pair.time <= LongestBoostSeconds))
        file.Refuse(entry, "time must be above 0 and at most " + std::to_string(static_cast<int>(LongestBoostSeconds)) +
                               " seconds");
    return pair;
}

std::vector<BoostDataWrapper> ReadVariants(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    std::vector<BoostDataWrapper> variants;
    const TuningFile::Json& list = file.Array(json, "variants", entry);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = entry + ".variants[" + std::to_string(i) + "]";
        BoostDataWrapper variant{file.Float(list[i], "probability", where), ReadPair(file, list[i], where)};
        // A positive weight gives each variant a share of the draw.
        if (!(variant.probability > 0)) file.Refuse(where, "probability must be above 0");
        variants.push_back(variant);
    }
    if (variants.empty()) file.Refuse(entry, "variants must hold at least one variant");
    return variants;
}

BoostTemplate ReadTemplate(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    BoostTemplate boost;
    boost.boostType = file.Enum<BoostType>(json, "type", entry, BoostTypeNames);
    boost.boostIcon = file.String(json, "icon", entry);
    boost.associatedColour = file.Colour(json, "colour", entry);
    boost.boostConfigs = ReadVariants(file, json, entry);
    if (json.contains("supercharge"))
        boost.superchargeConfig = ReadPair(file, json["supercharge"], entry + ".supercharge");
    else
        file.Refuse(entry, "supercharge is missing");
    return boost;
}

}  // namespace

MagnitudeTimePair BoostTemplate::GetRandomTemplate() const {
    // Without variants the result is magnitude 1 for 0 seconds.
    if (boostConfigs.empty()) return {};
    float total = 0;
    for (const BoostDataWrapper& config : boostConfigs) total += config.probability;
    // The draw walks along the weights until they use it up. With weights 3 and 1, a draw of 2.5
    // falls to the first variant; 3.5 leaves 0.5 after the first and falls to the second.
    float r = engine::Random::Range(0.0f, total);
    for (const BoostDataWrapper& config : boostConfigs) {
        r -= config.probability;
        if (r <= 0) return config.data;
    }
    // Rounding in the subtractions can leave a tiny remainder after the last variant.
    engine::Log::Error("Failed to choose boost tier");
    return boostConfigs.front().data;
}

Boost BoostTemplate::GetBoost(bool super) const {
    // The supercharged form skips the draw.
    return {boostType, super, super ? superchargeConfig : GetRandomTemplate()};
}

std::vector<BoostTemplate> BoostTemplate::ReadTemplates(TuningFile& file) {
    std::set<BoostType> types;
    std::vector<BoostTemplate> templates = file.ReadList<BoostTemplate>(
        "boosts", [&types](TuningFile& f, const TuningFile::Json& json, const std::string& entry) {
            BoostTemplate boost = ReadTemplate(f, json, entry);
            if (!types.insert(boost.boostType).second)
                f.Refuse(entry, "type \"" + std::string(EnumName(BoostTypeNames, boost.boostType)) + "\" is taken");
            return boost;
        });
    // Types are already unique here, so a matching count means each type is present. After an
    // earlier refusal the count would only add a follow-on message.
    if (templates.size() != BoostTypeNames.size() && !file.Refused())
        file.Refuse("boosts", "must hold one boost of each type (" + std::to_string(BoostTypeNames.size()) + ")");
    // A true result lets the table through; otherwise the empty list keeps BoostController waiting
    // without offers.
    if (file.LogProblems()) return templates;
    engine::Log::Error("BoostController: " + file.Label() + " refused; no boosts are offered until it is mended");
    return {};
}
