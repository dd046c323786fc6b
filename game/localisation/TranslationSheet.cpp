/*
 * Converts the translation sheet between its JSON file, its rows in memory and the translators'
 * tab-separated text. Read and Write wrap Parse and Print with file access, and ParseSpreadsheet
 * turns back what LocalisationManager::GetAllTextAsSpreadsheet lays out. An import then passes
 * through KeepColumnsNotImported, which fills from the older sheet what the spreadsheet left out.
 * Reading and parsing answer an empty optional on failure and leave the reason in `error`, which
 * may be null.
 */
#include "game/localisation/TranslationSheet.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/SystemLanguage.h"
#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "game/localisation/LocalisationManager.h"

namespace {

using engine::SystemLanguage;

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Empty parts are kept, so "a,,b" split at commas gives three and an empty text gives one. The
    // result therefore has a first element, which ParseSpreadsheet relies on.
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
    // Matches the engine's language names, which the export writes in its header, and not the JSON
    // column names. Any language with a column is accepted, imported by the game or not.
    for (SystemLanguage language : LocalisationItem::Languages())
        if (engine::SystemLanguageName(language) == name) return language;
    return std::nullopt;
}

// A sheet saved with CRLF line ends.
std::string_view WithoutCarriageReturn(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

std::string WithLineBreaks(std::string_view cell) {
    std::string text(cell);
    // The way back from the export, which puts this character in place of a line break.
    for (char& c : text)
        if (c == LocalisationManager::SpreadsheetLineBreak) c = '\n';
    return text;
}

// The sheet's JSON holds UTF-8 text only, so a spreadsheet saved in a legacy code page could
// never be written back; the JSON library is the judge, as it is the writer.
bool IsUtf8(std::string_view text) {
    try {
        // dump throws on invalid UTF-8 under its default error handling; building the value alone
        // does not check it.
        static_cast<void>(nlohmann::json(std::string(text)).dump());
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

bool IsImported(SystemLanguage language) {
    const auto& imported = LocalisationManager::ImportedLanguages;
    return std::find(imported.begin(), imported.end(), language) != imported.end();
}

}  // namespace

std::filesystem::path TranslationSheet::ShippedPath() {
    return engine::DataFolders::Assets() / "Localisation" / "LocCollection.json";
}

std::optional<LocCollection> TranslationSheet::Parse(std::string_view json, std::string* error) {
    try {
        return nlohmann::json::parse(json).get<LocCollection>();
    } catch (const std::exception& e) {  // the library's own errors and any other, such as memory
        Fail(error, e.what());
        return std::nullopt;
    }
}

std::string TranslationSheet::Print(const LocCollection& sheet) {
    std::string text = "{\"Translations\": [";
    for (std::size_t i = 0; i < sheet.Translations.size(); ++i) {
        text += i == 0 ? "\n" : ",\n";
        // The ordered JSON type keeps columns in the order to_json adds them; plain nlohmann::json
        // would sort them by name. Each row takes one line of the file.
        text += nlohmann::ordered_json(sheet.Translations[i]).dump();
    }
    return text + "\n]}\n";
}

std::optional<LocCollection> TranslationSheet::Read(const std::filesystem::path& path, std::string* error) {
    std::string reason;
    std::optional<std::string> text = engine::ReadFileText(path, &reason);
    if (!text) {
        // Read puts the path in front of both kinds of failure, while Parse, which knows no file,
        // gives the bare reason.
        Fail(error, path.string() + ": " + reason);
        return std::nullopt;
    }
    std::optional<LocCollection> sheet = Parse(*text, &reason);
    if (!sheet) Fail(error, path.string() + ": " + reason);
    return sheet;
}

bool TranslationSheet::Write(const std::filesystem::path& path, const LocCollection& sheet, std::string* error) {
    return engine::WriteFileAtomically(path, Print(sheet), error);
}

std::optional<LocCollection> TranslationSheet::ParseSpreadsheet(std::string_view text, std::string* error) {
    std::vector<std::string_view> lines = Split(text, '\n');
    std::vector<std::string_view> header = Split(WithoutCarriageReturn(lines.front()), '\t');
    // An empty text fails here too: its one line has one empty cell.
    if (header.front() != "Key") {
        Fail(error, "the first column must be \"Key\"");
        return std::nullopt;
    }
    std::vector<SystemLanguage> columns;
    for (std::size_t i = 1; i < header.size(); ++i) {
        // Columns may come in any order and some may be absent; the header decides where each cell
        // goes. An absent language stays empty in the rows, which SheetValidation reports if the
        // game imports it.
        std::string name(header[i]);
        std::optional<SystemLanguage> language = LanguageNamed(name);
        if (!language) {
            Fail(error, "unknown language column \"" + name + "\"");
            return std::nullopt;
        }
        columns.push_back(*language);
    }
    LocCollection sheet;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::string_view content = WithoutCarriageReturn(lines[line]);
        if (content.empty()) continue;
        if (!IsUtf8(content)) {
            Fail(error, "line " + std::to_string(line + 1) + " is not UTF-8 text");
            return std::nullopt;
        }
        std::vector<std::string_view> cells = Split(content, '\t');
        // The counts must match before the loop below, which reads cells[i + 1] for each language
        // column.
        if (cells.size() != header.size()) {
            Fail(error, "line " + std::to_string(line + 1) + " has " + std::to_string(cells.size()) +
                            " cells where the header has " + std::to_string(header.size()));
            return std::nullopt;
        }
        // The reference holds until the next emplace_back, so it is used only within this pass.
        LocalisationItem& row = sheet.Translations.emplace_back();
        row.Key = cells.front();
        // The key fills cell 0, so language column i is found in cell i + 1. Column is not null,
        // since LanguageNamed picks only from Languages().
        for (std::size_t i = 0; i < columns.size(); ++i) *row.Column(columns[i]) = WithLineBreaks(cells[i + 1]);
    }
    return sheet;
}

void TranslationSheet::KeepColumnsNotImported(LocCollection& imported, const LocCollection& previous) {
    std::unordered_map<std::string, const LocalisationItem*> previousRows;
    // try_emplace keeps the first row of a repeated key. The map points into `previous`, which
    // must stay unchanged while it is in use.
    for (const LocalisationItem& row : previous.Translations) previousRows.try_emplace(row.Key, &row);
    for (LocalisationItem& row : imported.Translations) {
        auto found = previousRows.find(row.Key);
        // A key new to the sheet has no older texts to take. Rows that exist only in `previous`
        // are not added, so a key deleted from the spreadsheet is dropped.
        if (found == previousRows.end()) continue;
        for (SystemLanguage language : LocalisationItem::Languages()) {
            std::string& text = *row.Column(language);
            // Only empty texts of languages the game does not import are filled: an older Japanese
            // text returns when the spreadsheet has none, but a Japanese cell in the spreadsheet
            // wins. An empty imported language is left empty.
            if (!IsImported(language) && text.empty()) text = *found->second->Column(language);
        }
    }
}
