/*
 * Runs the validate, export and import commands over the translation sheet. Run hands the
 * arguments to Dispatch, which picks the command by the first one; each command checks its
 * argument count, does its work and answers an exit code. Results go to `out` and reasons for
 * failure to `err`, apart from sheet problems, which are listed on `out`, and the manager's check,
 * which goes to the log. Validate and Import share Validates, so a spreadsheet is held to the same
 * rules as the stored sheet.
 */
#include "game/localisation/LocalisationTool.h"

#include <filesystem>
#include <optional>

#include "engine/io/Files.h"
#include "game/localisation/LocalisationManager.h"
#include "game/localisation/SheetValidation.h"
#include "game/localisation/TranslationSheet.h"

namespace {

constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int Usage = 2;

constexpr const char* UsageText =
    "usage: forge_loc validate [sheet.json]\n"
    "       forge_loc export [sheet.json] [spreadsheet.tsv]\n"
    "       forge_loc import spreadsheet.tsv [sheet.json]\n";

// Index 0 holds the command name, so the paths start at 1. For "import texts.tsv" index 2 is
// absent and the shipped sheet is the target.
std::filesystem::path SheetPath(std::span<const std::string> args, std::size_t index) {
    return index < args.size() ? std::filesystem::path(args[index]) : TranslationSheet::ShippedPath();
}

std::optional<LocCollection> ReadSheet(const std::filesystem::path& path, std::ostream& err) {
    std::string error;
    std::optional<LocCollection> sheet = TranslationSheet::Read(path, &error);
    // The error text already begins with the path, which TranslationSheet::Read puts in front.
    if (!sheet) err << "cannot read the sheet " << error << "\n";
    return sheet;
}

// The sheet's own rules, then the check the import is held to.
bool Validates(const LocCollection& sheet, std::ostream& out) {
    const std::vector<std::string> problems = SheetValidation::Problems(sheet);
    for (const std::string& problem : problems) out << problem << "\n";
    // A local manager serves as a table builder: the check reads the `languages` that
    // SetupLanguages has just filled.
    LocalisationManager manager;
    manager.SetupLanguages(sheet);
    // The manager's check stands first so that it runs, and logs, even when the sheet's rules have
    // already failed.
    return manager.ValidateTranslations() && problems.empty();
}

int Validate(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.size() > 2) return Usage;
    std::optional<LocCollection> sheet = ReadSheet(SheetPath(args, 1), err);
    if (!sheet) return Failed;
    if (!Validates(*sheet, out)) return Failed;
    // The row count is the key count here, since a valid sheet has a key in each row and uses none
    // twice.
    out << "valid: " << sheet->Translations.size() << " keys\n";
    return Done;
}

int Export(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.size() > 3) return Usage;
    std::optional<LocCollection> sheet = ReadSheet(SheetPath(args, 1), err);
    if (!sheet) return Failed;
    LocalisationManager manager;
    manager.SetupLanguages(*sheet);
    // The added line end closes the last row; on import the empty line after it is skipped.
    const std::string spreadsheet = manager.GetAllTextAsSpreadsheet() + "\n";
    // An output file can only be given after a sheet path, as args[1] is read as the sheet.
    if (args.size() < 3) {
        out << spreadsheet;
        return Done;
    }
    std::string error;
    if (engine::WriteFileAtomically(args[2], spreadsheet, &error)) return Done;
    err << "cannot write " << args[2] << ": " << error << "\n";
    return Failed;
}

int Import(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.size() < 2 || args.size() > 3) return Usage;
    std::string error;
    std::optional<std::string> text = engine::ReadFileText(args[1], &error);
    if (!text) {
        err << "cannot read " << args[1] << ": " << error << "\n";
        return Failed;
    }
    std::optional<LocCollection> sheet = TranslationSheet::ParseSpreadsheet(*text, &error);
    if (!sheet) {
        err << args[1] << ": " << error << "\n";
        return Failed;
    }
    // Validation comes before the target is touched, so a bad spreadsheet leaves the stored sheet
    // as it was.
    if (!Validates(*sheet, out)) {
        err << "the sheet was left unchanged\n";
        return Failed;
    }
    const std::filesystem::path target = SheetPath(args, 2);
    // A target that does not exist yet is no error; there are simply no older columns to carry
    // over. One that exists but cannot be read gives a warning, and the import goes on.
    if (std::filesystem::exists(target)) {
        if (std::optional<LocCollection> previous = TranslationSheet::Read(target, &error))
            TranslationSheet::KeepColumnsNotImported(*sheet, *previous);
        else
            err << "the sheet being replaced could not be read, so only the spreadsheet's columns are kept: " << error
                << "\n";
    }
    if (!TranslationSheet::Write(target, *sheet, &error)) {
        err << "cannot write " << target.string() << ": " << error << "\n";
        return Failed;
    }
    out << "wrote " << sheet->Translations.size() << " rows to " << target.string() << "\n";
    return Done;
}

int Dispatch(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return Usage;
    if (args[0] == "validate") return Validate(args, out, err);
    if (args[0] == "export") return Export(args, out, err);
    if (args[0] == "import") return Import(args, out, err);
    return Usage;
}

}  // namespace

int LocalisationTool::Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const int code = Dispatch(args, out, err);
    // The commands only return the Usage code; the help text is printed here, once for them all.
    if (code == Usage) err << UsageText;
    return code;
}
