/*
 * Serves texts from one chosen table, `language`, and builds, checks and exports the tables of all
 * languages in `languages`. SetupLanguages fills `languages`, SetLanguage copies one of them into
 * `language`, and Awake then empties `languages`. Lookups read only the chosen table, while the
 * sheet tools read only `languages`, so the tools have something to work on after SetupLanguages
 * and before Awake. `setup` records that a choice was made, whether by Awake or by an earlier
 * lookup.
 */
#include "game/localisation/LocalisationManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/Device.h"
#include "engine/loop/Application.h"
#include "engine/scene/WeakRef.h"
#include "framework/general/ObjectFinder.h"
#include "game/localisation/LocaliseText.h"
#include "game/localisation/PlaceholderFormat.h"

namespace {

struct LocalisationManagerState {
    // Held weakly and kept in the current Runtime, so the reference does not keep a manager alive.
    engine::WeakRef<LocalisationManager> instance;
};

LocalisationManagerState& State() { return engine::Runtime::Current().State<LocalisationManagerState>(); }

std::string_view NameOf(const Language& language) { return engine::SystemLanguageName(language.language); }

// The spreadsheet keeps one text per cell and one key per line.
std::string OnOneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; },
        LocalisationManager::SpreadsheetLineBreak);
    return text;
}

// The first language's keys in sheet order, each once.
std::vector<std::string> KeysOf(const Language& language) {
    // The set only filters repeats and the vector keeps the order: keys a, b, a give a, b.
    std::vector<std::string> keys;
    std::unordered_set<std::string> seen;
    for (const LanguagePair& pair : language.languagePairs)
        if (seen.insert(pair.key).second) keys.push_back(pair.key);
    return keys;
}

}  // namespace

LocalisationManager* LocalisationManager::Instance() {
    LocalisationManagerState& state = State();
    // A search that finds nothing leaves the reference empty, so the next call searches again.
    if (!state.instance) state.instance = ObjectFinder::FindObjectOfType<LocalisationManager>();
    return state.instance.Get();
}

void LocalisationManager::Awake() {
    State().instance = this;
    // The choice must come before the clear, as SetLanguage copies from `languages`. When a lookup
    // has already chosen, that choice stands.
    if (!setup) SetLanguage();
    languages.clear();
}

// ---- Texts -----------------------------------------------------------------------------

std::string LocalisationManager::GetLocalisedString(const std::string& key) {
    // A component may ask for a text before this one has woken; the table is then chosen here.
    if (!setup) SetLanguage();
    auto found = language.find(key);
    if (found == language.end()) return std::string(NotLocalised);
    return Decorated(found->second);
}

std::string LocalisationManager::GetFormattedString(const std::string& key, std::span<const std::string> args) {
    if (!setup) SetLanguage();
    auto found = language.find(key);
    if (found == language.end()) return std::string(NotLocalised);
    PlaceholderFormat::Formatted formatted = PlaceholderFormat::Format(found->second, args);
    // The debug prefix goes on after formatting and only on texts that were found: with `debug`
    // set, "Play" shows as "!!Play", but a missing key still shows plain "Not Localised".
    if (formatted.Ok()) return Decorated(std::move(formatted.text));
    engine::Log::Error("[LocalisationManager] Could not format \"" + key + "\": " + formatted.error +
                       "; showing it unformatted.");
    return Decorated(found->second);
}

std::string LocalisationManager::Decorated(std::string text) const {
    return debug ? std::string(DebugPrefix) + text : text;
}

const std::string& LocalisationManager::GetValueWithDefault(const std::string& value, const std::string& fallback) {
    // Returns a reference to one of its arguments, so both must outlive the use of the result; a
    // temporary fallback would dangle.
    return value.empty() ? fallback : value;
}

// ---- Language choice and import --------------------------------------------------------

void LocalisationManager::SetLanguage() {
    // Set before the check for tables, so that lookups without any table log the error once
    // instead of on each call.
    setup = true;
    if (languages.empty()) {
        // Nothing to fall back to: the texts stay as they are (none at first), not a crash.
        engine::Log::Error("[LocalisationManager] No languages to choose from; missing texts show \"Not Localised\".");
        return;
    }
    const engine::SystemLanguage system = engine::Application::SystemLanguage();
    auto chosen = std::find_if(languages.begin(), languages.end(),
                               [&](const Language& entry) { return entry.language == system; });
    // With the imported tables and a Japanese system nothing matches, so the first one, English,
    // is copied. It has to be a copy because Awake clears `languages` afterwards.
    language = (chosen != languages.end() ? *chosen : languages.front()).GetLanguage();
}

void LocalisationManager::SetupLanguages(const LocCollection& data) {
    // Leaves `language` and `setup` alone: the new tables reach the lookups only through
    // SetLanguage.
    languages.clear();
    for (engine::SystemLanguage imported : ImportedLanguages) languages.push_back(Language{imported, {}});
    for (const LocalisationItem& row : data.Translations) {
        if (row.Key.empty()) continue;
        // Column cannot be null here, because each imported language has a column in
        // LocalisationItem.cpp. A row with English "Play" and an empty French cell puts "Play"
        // into the French table.
        for (Language& entry : languages)
            entry.AddLanguagePair(row.Key, GetValueWithDefault(*row.Column(entry.language), row.English));
    }
}

// ---- Advert labels ---------------------------------------------------------------------

void LocalisationManager::RefreshLocaliseAdButtons() {
    for (LocaliseText* label : ObjectFinder::FindAllObjectsOfType<LocaliseText>()) label->Refresh();
}

// ---- Sheet tools -----------------------------------------------------------------------

void LocalisationManager::CopyTranslationToClipboard() const {
    engine::Device::SetClipboard(GetAllTextAsSpreadsheet());
}

bool LocalisationManager::ValidateTranslations() const {
    bool valid = true;
    if (!languages.empty()) {
        const std::vector<std::string> keys = KeysOf(languages.front());
        for (const Language& entry : languages) {
            // Built once per language, outside the key loop. A key with an empty text counts as
            // present, and the loop goes on after a gap so that one run logs them all.
            const auto table = entry.GetLanguage();
            for (const std::string& key : keys) {
                if (table.contains(key)) continue;
                engine::Log::Error("Could not find key " + key + " in " + std::string(NameOf(entry)));
                valid = false;
            }
        }
    }
    if (valid)
        engine::Log::Info("<color=green>COMPLETED VALIDATION WITH NO ERRORS</color>");
    else
        engine::Log::Error("<color=red>COMPLETED VALIDATION WITH ERRORS</color>");
    return valid;
}

std::string LocalisationManager::GetAllTextAsSpreadsheet() const {
    std::string sheet = "Key";
    for (const Language& entry : languages) sheet += "\t" + std::string(NameOf(entry));
    // KeysOf and tables.front() below need at least one language.
    if (languages.empty()) return sheet;
    std::vector<std::unordered_map<std::string, std::string>> tables;
    // Tables stand in header order, so each text lands under its language's name.
    for (const Language& entry : languages) tables.push_back(entry.GetLanguage());
    for (const std::string& key : KeysOf(languages.front())) {
        sheet += "\n" + key;
        for (const auto& table : tables) {
            auto found = table.find(key);
            // A missing text takes the first language's, whose table the keys come from. With
            // English "Buy", a line break and "now", and no Spanish text, both cells hold
            // "Buy`now". The last line gets no line end; the export command adds it.
            sheet += "\t" + OnOneLine(found != table.end() ? found->second : tables.front().at(key));
        }
    }
    return sheet;
}
