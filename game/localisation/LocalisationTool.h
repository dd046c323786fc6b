#pragma once
// The command line over the project's translation sheet (app/loc runs it):
//
//   forge_loc validate [sheet.json]                  the sheet's rules, then the import's check
//   forge_loc export [sheet.json] [spreadsheet.tsv]  the translators' spreadsheet (stdout without a file)
//   forge_loc import spreadsheet.tsv [sheet.json]    a spreadsheet back into the sheet, when it validates;
//                                                    the sheet keeps the columns the game does not import
//
// The sheet defaults to the shipped one. Answers the exit code: 0 done, 1 failed, 2 usage.
// Needs a current engine::Runtime; the import's check logs through it.

#include <ostream>
#include <span>
#include <string>

class LocalisationTool {
public:
    LocalisationTool() = delete;

    static int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err);
};
