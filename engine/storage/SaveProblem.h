#pragma once
// Why a save could not be written, in words a player can be shown. Every store's failure line
// starts with "Saving failed: " and the sentence, so a dialog can take it from the log.

#include <string>
#include <string_view>

namespace engine {

enum class SaveProblem { DiskFull, NotWritable, InUse, DiskError };

SaveProblem SaveProblemFromErrno(int errorNumber);
SaveProblem SaveProblemFromSqlite(int errorCode);
std::string_view Describe(SaveProblem problem);

// "Saving failed: <sentence> Progress is kept and saving is tried again. (<detail>)"
std::string SaveFailureLine(SaveProblem problem, std::string_view detail);

}  // namespace engine
