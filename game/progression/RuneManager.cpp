/*
 * Loads the rune templates and answers questions about an effect's pictures and its magnitude at a
 * tier. Awake makes this manager the current one, reads the table into allRunes and builds the
 * lookup by effect; the getters go through Find and return a neutral value when an effect has no
 * template.
 */
#include "game/progression/RuneManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/WeakRef.h"
#include "game/core/TuningFile.h"

namespace {

// Weak, so remembering the manager does not keep it alive.
struct RuneManagerState {
    engine::WeakRef<RuneManager> instance;
};

RuneManagerState& State() { return engine::Runtime::Current().State<RuneManagerState>(); }

RuneTemplate ReadTemplate(TuningFile& file, const TuningFile::Json& json, const std::string& entry) {
    RuneTemplate rune;
    rune.runeEffect = file.Enum<RuneEffect>(json, "runeEffect", entry, RuneEffectNames);
    rune.symbol = file.String(json, "symbol", entry);
    rune.background = file.String(json, "background", entry);
    rune.name = file.String(json, "name", entry);
    rune.localisedID = file.String(json, "localisedID", entry);
    const TuningFile::Json& magnitudes = file.Array(json, "effectMagnitudes", entry);
    if (magnitudes.empty()) file.Refuse(entry, "\"effectMagnitudes\" is empty");
    // A value's position is its tier. A bad value adds no element and would shift the later ones,
    // but it also refuses the table, so the shifted list is not used.
    for (const auto& magnitude : magnitudes) {
        if (std::optional<float> value = TuningFile::FloatOf(magnitude)) {
            rune.effectMagnitudes.push_back(*value);
        } else {
            file.Refuse(entry, "\"effectMagnitudes\" holds something that is not a number within a float's range");
        }
    }
    return rune;
}

}  // namespace

RuneManager* RuneManager::Instance() {
    RuneManagerState& state = State();
    // Searches only while none is remembered, for example when called before Awake has run.
    if (!state.instance) state.instance = engine::FindObjectOfType<RuneManager>(true);
    return state.instance.Get();
}

std::vector<RuneTemplate> RuneManager::ReadTemplates(TuningFile& file) {
    std::vector<RuneTemplate> templates = file.ReadList<RuneTemplate>("runes", ReadTemplate);
    // One bad entry costs the whole table: the empty list leaves Find without a match, and
    // GetMagnitude then returns 0.
    if (file.LogProblems()) return templates;
    engine::Log::Error("RuneManager: " + file.Label() + " refused; every rune is worth 0 until it is mended");
    return {};
}

void RuneManager::Awake() {
    State().instance = this;
    RuneInventory::SetFinder([]() -> RuneInventory* { return Instance(); });
    TuningFile file("Runes");
    allRunes = ReadTemplates(file);
    // Must follow the assignment to allRunes, from which the lookup is built.
    BuildTemplates();
}

void RuneManager::BuildTemplates() {
    runeTemplates.clear();
    // emplace keeps the first template of an effect; a later one for the same effect stays in
    // allRunes but is not found.
    for (const RuneTemplate& rune : allRunes) runeTemplates.emplace(rune.runeEffect, rune);
}

// Null when the effect has no template. The pointer leads into runeTemplates and ends with the
// next BuildTemplates.
const RuneTemplate* RuneManager::Find(RuneEffect effect) const {
    auto it = runeTemplates.find(effect);
    return it == runeTemplates.end() ? nullptr : &it->second;
}

float RuneManager::GetMagnitude(RuneEffect effect, Tier tier) const {
    const RuneTemplate* rune = Find(effect);
    const auto index = static_cast<std::size_t>(tier);
    // A table may list fewer magnitudes than there are tiers: with two values, tiers 0 and 1 have
    // one and tier 2 gives 0. A negative tier becomes a huge unsigned index and gives 0 too.
    return rune && index < rune->effectMagnitudes.size() ? rune->effectMagnitudes[index] : 0.0f;
}

// Returns a copy, so the name stays valid after the templates are rebuilt.
std::string RuneManager::GetSymbol(RuneEffect effect) const {
    const RuneTemplate* rune = Find(effect);
    return rune ? rune->symbol : std::string();
}

std::string RuneManager::GetBackground(RuneEffect effect) const {
    const RuneTemplate* rune = Find(effect);
    return rune ? rune->background : std::string();
}
