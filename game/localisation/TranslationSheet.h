#pragma once
// The project's translation sheet on disk, "assets/Localisation/LocCollection.json": a
// LocCollection with one row per line, so that adding a key is adding one line:
//
//   {"Translations": [
//   {"Key":"slot_empty","English":"Empty slot","French":"Emplacement vide",...},
//   ...
//   ]}
//
// and the tab-separated spreadsheet that translators edit (LocalisationManager's export),
// read back into a sheet. The spreadsheet writes line breaks in a text as "`"
// (LocalisationManager::SpreadsheetLineBreak); reading turns them back into line feeds.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/localisation/LocCollection.h"

class TranslationSheet {
public:
    TranslationSheet() = delete;

    // The sheet the game ships, under the program's assets folder.
    static std::filesystem::path ShippedPath();

    static std::optional<LocCollection> Parse(std::string_view json, std::string* error = nullptr);
    static std::string Print(const LocCollection& sheet);
    static std::optional<LocCollection> Read(const std::filesystem::path& path, std::string* error = nullptr);
    static bool Write(const std::filesystem::path& path, const LocCollection& sheet, std::string* error = nullptr);

    // The header names the columns: "Key", then languages by their system-language names. A line
    // that is not UTF-8 text (a spreadsheet saved in a legacy code page) is refused by its number.
    static std::optional<LocCollection> ParseSpreadsheet(std::string_view text, std::string* error = nullptr);
    // The spreadsheet has no room for the columns the game does not import: an empty cell of
    // such a column takes the text of the same key in the sheet being replaced.
    static void KeepColumnsNotImported(LocCollection& imported, const LocCollection& previous);
};
