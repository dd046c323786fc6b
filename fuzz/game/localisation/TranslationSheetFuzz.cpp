// The translation sheet as the game reads it from assets/Localisation, and the translators'
// spreadsheet as forge_loc's import reads it; each input is given to both. A sheet that reads
// has every text formatted and shown, and must print to a sheet that reads the same. An import
// that succeeds must leave a sheet that reads as the spreadsheet with the shipped sheet's
// columns that the game does not import; one that fails must leave the sheet untouched.

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/LocalisationTool.h"
#include "game/localisation/PlaceholderFormat.h"
#include "game/localisation/TranslationSheet.h"
#include "support/FuzzWorld.h"

namespace {

using fuzzing::Fail;

const std::string& ShippedText() {
    static const std::string text = [] {
        std::optional<std::string> read = engine::ReadFileText(TranslationSheet::ShippedPath());
        if (!read) Fail("The shipped sheet is missing:", TranslationSheet::ShippedPath().string());
        return *read;
    }();
    return text;
}

// The whole file at once: checking the sheet after every import must stay cheap.
std::string Taken(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

void Put(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

void ShowEveryText(const LocCollection& sheet) {
    const std::array<std::string, 3> args{"1", "2", "3"};
    for (const LocalisationItem& row : sheet.Translations)
        for (engine::SystemLanguage language : LocalisationItem::Languages())
            (void)PlaceholderFormat::Format(*row.Column(language), args);
    LocalisationManager texts;
    texts.SetupLanguages(sheet);
    for (const LocalisationItem& row : sheet.Translations) (void)texts.GetFormattedString(row.Key, args);
    (void)texts.GetAllTextAsSpreadsheet();
}

std::filesystem::path Folder() { return fuzzing::FuzzWorld::Get().Scratch("sheets"); }

// The sheet as the game's texts builder reads it.
void CheckGameReader(std::string_view text) {
    const std::filesystem::path path = Folder() / "LocCollection.json";
    Put(path, text);
    const std::optional<LocCollection> sheet = TranslationSheet::Read(path);
    if (!sheet) return;
    ShowEveryText(*sheet);
    const std::string printed = TranslationSheet::Print(*sheet);
    std::string error;
    const std::optional<LocCollection> again = TranslationSheet::Parse(printed, &error);
    if (!again) Fail("A printed sheet does not read back:", error);
    if (*again != *sheet) Fail("A printed sheet reads as another sheet:", printed);
}

// The sheet an import replaces: a copy of the shipped one, put back after each import.
std::filesystem::path ImportTarget() {
    static const std::filesystem::path target = [] {
        std::filesystem::path made = Folder() / "sheet.json";
        Put(made, ShippedText());
        return made;
    }();
    return target;
}

// forge_loc import spreadsheet.tsv sheet.json, over a copy of the shipped sheet.
void CheckImport(std::string_view text) {
    const std::filesystem::path spreadsheet = Folder() / "spreadsheet.tsv", target = ImportTarget();
    Put(spreadsheet, text);
    std::ostringstream out, err;
    const std::vector<std::string> args{"import", spreadsheet.string(), target.string()};
    const int code = LocalisationTool::Run(args, out, err);
    if (code != 0) {
        if (Taken(target) != ShippedText()) Fail("A failed import changed the sheet:", err.str());
        return;
    }
    std::optional<LocCollection> expected = TranslationSheet::ParseSpreadsheet(text);
    if (!expected) Fail("An import succeeded on a spreadsheet that does not read", out.str());
    TranslationSheet::KeepColumnsNotImported(*expected, *TranslationSheet::Parse(ShippedText()));
    std::string error;
    const std::optional<LocCollection> written = TranslationSheet::Read(target, &error);
    if (!written) Fail("The imported sheet does not read:", error);
    if (*written != *expected) Fail("The imported sheet is not the spreadsheet:", Taken(target));
    Put(target, ShippedText());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorld::Get().BeginInput();
    const std::string_view text = fuzzing::AsText(data, size);
    CheckGameReader(text);
    CheckImport(text);
    return 0;
}
