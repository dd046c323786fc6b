/*
 * Sorts system error numbers and SQLite result codes into four causes of a failed save, then turns
 * a cause into a sentence and a log line. Both classifiers fall back to DiskError, so a code they
 * do not list still gets a message.
 */
#include "engine/storage/SaveProblem.h"

#include <sqlite3.h>

#include <cerrno>

namespace engine {

SaveProblem SaveProblemFromErrno(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
            return SaveProblem::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
            return SaveProblem::NotWritable;
        case EBUSY:
        case EWOULDBLOCK:
            return SaveProblem::InUse;
        default:
            // Zero lands here too, so call this only after a failure.
            return SaveProblem::DiskError;
    }
}

SaveProblem SaveProblemFromSqlite(int errorCode) {
    // The low byte of an extended SQLite code is its primary code: SQLITE_BUSY_SNAPSHOT, 517,
    // masks to 5, SQLITE_BUSY, and becomes InUse.
    switch (errorCode & 0xff) {
        case SQLITE_FULL:
            return SaveProblem::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return SaveProblem::NotWritable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveProblem::InUse;
        default:
            return SaveProblem::DiskError;
    }
}

std::string_view Describe(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull:
            return "There is no space left on the device for the game's save.";
        case SaveProblem::NotWritable:
            return "The game is not allowed to write its save folder.";
        case SaveProblem::InUse:
            return "The game's save is in use by another program.";
        case SaveProblem::DiskError:
            return "The device could not write the game's save.";
    }
    // Reached only by a value outside the enumerators.
    return "The device could not write the game's save.";
}

std::string SaveFailureLine(SaveProblem problem, std::string_view detail) {
    return "Saving failed: " + std::string(Describe(problem)) + " Progress is kept and saving is tried again. (" +
           std::string(detail) + ")";
}

}  // namespace engine
