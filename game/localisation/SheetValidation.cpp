/*
 * Collects a sheet's faults as lines of text instead of stopping at the first. Problems walks the
 * rows, checks the key, parses the English placeholders once and has CheckText compare each
 * imported language with them. Languages outside ImportedLanguages are not looked at.
 */
#include "game/localisation/SheetValidation.h"

#include <unordered_set>

#include "game/localisation/LocalisationManager.h"
#include "game/localisation/PlaceholderFormat.h"

namespace {

std::string Listed(const std::vector<std::size_t>& indices) {
    // Indices 0 and 2 give "{0}{2}".
    std::string text;
    for (std::size_t index : indices) text += "{" + std::to_string(index) + "}";
    return text.empty() ? "none" : text;
}

void CheckText(const LocalisationItem& row, engine::SystemLanguage language,
               const PlaceholderFormat::Placeholders& english, std::vector<std::string>& problems) {
    const std::string where = "\"" + row.Key + "\" in " + std::string(engine::SystemLanguageName(language));
    const std::string& text = *row.Column(language);
    if (text.empty()) {
        problems.push_back(where + ": no text");
        return;
    }
    // ParseSpreadsheet has already replaced this character in a spreadsheet's cells, so the rule
    // bites on a sheet read from JSON.
    if (text.find(LocalisationManager::SpreadsheetLineBreak) != std::string::npos)
        problems.push_back(where + ": \"`\" would turn into a line break in the spreadsheet");
    // Indices are compared as sorted sets, so "{1}: {0}" matches "{0} of {1}". When the English
    // text is malformed the comparison is skipped, and its fault is listed once, under English.
    const PlaceholderFormat::Placeholders own = PlaceholderFormat::Find(text);
    if (!own.Ok())
        problems.push_back(where + ": " + own.error);
    else if (english.Ok() && own.indices != english.indices)
        problems.push_back(where + ": placeholders " + Listed(own.indices) + " where English has " +
                           Listed(english.indices));
}

}  // namespace

std::vector<std::string> SheetValidation::Problems(const LocCollection& sheet) {
    std::vector<std::string> problems;
    std::unordered_set<std::string> keys;
    for (std::size_t i = 0; i < sheet.Translations.size(); ++i) {
        const LocalisationItem& row = sheet.Translations[i];
        if (row.Key.empty()) {
            problems.push_back("row " + std::to_string(i + 1) + ": no key");
            // Later messages name the row by its key, so a row without one is reported by number,
            // counted from 1, and checked no further.
            continue;
        }
        // A repeated key does not end the row's checks; its texts are still examined.
        if (!keys.insert(row.Key).second) problems.push_back("\"" + row.Key + "\": the key is used by an earlier row");
        const PlaceholderFormat::Placeholders english = PlaceholderFormat::Find(row.English);
        for (engine::SystemLanguage language : LocalisationManager::ImportedLanguages)
            CheckText(row, language, english, problems);
    }
    return problems;
}
