/*
 * Loads the two tuning files into one AchievementTuning. The readers report problems to their
 * TuningFile and read on, so that one run can show several mistakes, and only at the end is a list
 * with a refusal emptied. Load logs the problems after both lists are read. The files are judged
 * apart, so a refused statistics file leaves the achievements in place.
 */
#include "game/progression/AchievementTuning.h"

#include <set>

#include "engine/core/Log.h"
#include "game/core/TuningFile.h"

namespace {

using Json = TuningFile::Json;

void ReadTiers(TuningFile& file, const Json& entry, const std::string& label, Achievement& achievement) {
    const Json& tiers = file.Array(entry, "tiers", label);
    if (tiers.empty()) file.Refuse(label, "\"tiers\" is empty");
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const std::string tierLabel = label + " tier " + std::to_string(i);
        const double requirement = file.Double(tiers[i], "requirement", tierLabel);
        const int reward = file.Int(tiers[i], "reward", tierLabel);
        if (reward < 0) file.Refuse(tierLabel, "\"reward\" is below 0");
        // Requirements must rise strictly: 100 then 250 passes, 100 then 100 is refused. A refused
        // tier is pushed all the same, so back() is the tier just before this one for every i
        // above 0.
        if (i > 0 && requirement <= achievement.tierRequirements.back())
            file.Refuse(tierLabel, "\"requirement\" is not above the tier before");
        achievement.tierRequirements.push_back(requirement);
        achievement.tierRewards.push_back(reward);
    }
}

std::string Text(TuningFile& file, const Json& entry, const std::string& key, const std::string& label) {
    std::string text = file.String(entry, key, label);
    // Reports only text that is present but empty; a missing key or another type is left to
    // file.String. The object and key tests come first because the entry is const and indexing
    // cannot add a key.
    if (text.empty() && entry.is_object() && entry.contains(key) && entry[key].is_string())
        file.Refuse(label, "\"" + key + "\" is empty");
    return text;
}

Achievement ReadAchievement(TuningFile& file, const Json& entry, const std::string& label) {
    Achievement achievement;
    achievement.id = Text(file, entry, "id", label);
    achievement.format = Text(file, entry, "format", label);
    achievement.statID = Text(file, entry, "statID", label);
    ReadTiers(file, entry, label + " \"" + achievement.id + "\"", achievement);
    return achievement;
}

}  // namespace

AchievementTuning AchievementTuning::Load() {
    TuningFile statistics("Statistics");
    TuningFile achievements("Achievements");
    AchievementTuning tuning{ReadTrackedStats(statistics), ReadAchievements(achievements)};
    if (!statistics.LogProblems()) engine::Log::Error("Statistics tuning refused: no statistic is tracked this run");
    if (!achievements.LogProblems()) engine::Log::Error("Achievement tuning refused: no achievement is shown this run");
    return tuning;
}

std::vector<std::string> AchievementTuning::ReadTrackedStats(TuningFile& file) {
    std::vector<std::string> tracked;
    const Json& list = file.Array(file.Root(), "tracked", "statistics");
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_string() && !list[i].get<std::string>().empty())
            tracked.push_back(list[i].get<std::string>());
        else
            file.Refuse("tracked " + std::to_string(i), "is not a statistic id");
    }
    if (file.Refused()) tracked.clear();
    return tracked;
}

std::vector<Achievement> AchievementTuning::ReadAchievements(TuningFile& file) {
    // Shared by the lambda's calls during ReadList, so an id is compared with those of the entries
    // before it: with "gold" used twice, the second entry is refused.
    std::set<std::string> ids;
    std::vector<Achievement> achievements =
        file.ReadList<Achievement>("achievements", [&ids](TuningFile& f, const Json& entry, const std::string& label) {
            Achievement achievement = ReadAchievement(f, entry, label);
            if (!ids.insert(achievement.id).second) f.Refuse(label, "id \"" + achievement.id + "\" is used before");
            return achievement;
        });
    if (file.Refused()) achievements.clear();
    return achievements;
}
