/*
 * Writes numbered text copies into the persistent data folder and prunes old ones. Both public
 * methods go through Keep, which scans the folder for the highest number, writes the next one and
 * then removes the surplus. No counter is stored: the file names themselves are the state, so
 * numbering goes on after a restart.
 */
#include "framework/cloudsave/CloudSaveFiles.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "framework/debugging/CloudSaveLogs.h"
#include "framework/debugging/DebugLogger.h"

namespace Vorn::CloudSave {

namespace {

using Debugging::CloudSaveLogs;
using Debugging::DebugLogger;

constexpr std::string_view Extension = ".json";

const engine::TypeInfo* Origin() { return &engine::TypeOf<CloudSaveFiles>(); }

// N of "<prefix>N.json", or nullopt for any other name.
std::optional<int> NumberOf(const std::string& name, std::string_view prefix) {
    // The name must be longer than prefix and extension together, so "cloud-replaced-.json", which
    // has no digits, is refused before the pointers below are formed.
    if (name.size() <= prefix.size() + Extension.size() || !name.starts_with(prefix) || !name.ends_with(Extension))
        return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - Extension.size();
    int number = 0;
    const auto result = std::from_chars(first, last, number);
    // The number has to fill the whole gap: "cloud-replaced-12.json" gives 12, while
    // "cloud-replaced-12a.json" stops at the "a" and is ignored, as is a number too large for an
    // int.
    if (result.ec != std::errc() || result.ptr != last || number < 0) return std::nullopt;
    return number;
}

std::vector<int> NumbersInFolder(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<int> numbers;
    std::error_code error;
    // With the error code overload, a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (std::optional<int> number = NumberOf(entry.path().filename().string(), prefix)) numbers.push_back(*number);
    // Sorted as numbers, oldest first: 9 comes before 10, which sorting the names as text would
    // reverse.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::filesystem::path PathOf(const std::filesystem::path& folder, std::string_view prefix, int number) {
    return folder / (std::string(prefix) + std::to_string(number) + std::string(Extension));
}

void RemoveAllButNewest(const std::filesystem::path& folder, std::string_view prefix) {
    const std::vector<int> numbers = NumbersInFolder(folder, prefix);
    // The comparison guards the unsigned subtraction from wrapping when few copies exist. With
    // copies 4, 5, 6 and 7 the surplus is 1, so 4 goes.
    const std::size_t surplus =
        numbers.size() > CloudSaveFiles::KeptCopies ? numbers.size() - CloudSaveFiles::KeptCopies : 0;
    for (std::size_t i = 0; i < surplus; ++i) {
        std::error_code error;
        std::filesystem::remove(PathOf(folder, prefix, numbers[i]), error);
        if (error)
            DebugLogger::LogWarning<CloudSaveLogs>(
                "Could not remove old copy " + PathOf(folder, prefix, numbers[i]).string() + ": " + error.message(),
                Origin());
    }
}

// Shared by both kinds of copy; the prefix keeps their numbering and pruning apart, and the last
// argument only words the log lines.
std::optional<std::filesystem::path> Keep(std::string_view prefix, const std::string& text, std::string_view what) {
    const std::filesystem::path folder = engine::DataFolders::Persistent();
    const std::vector<int> numbers = NumbersInFolder(folder, prefix);
    // One past the highest number found, not the first gap: 3 and 5 give 6, and an empty folder
    // gives 1.
    const std::filesystem::path path = PathOf(folder, prefix, numbers.empty() ? 1 : numbers.back() + 1);
    std::string error;
    if (!engine::WriteFileAtomically(path, text, &error)) {
        DebugLogger::LogError<CloudSaveLogs>(
            "Could not keep " + std::string(what) + " in " + path.string() + ": " + error, Origin());
        return std::nullopt;
    }
    DebugLogger::Log<CloudSaveLogs>("Kept " + std::string(what) + " in " + path.string(), Origin());
    // Pruning waits until the new copy is written, so a failed write costs none of the older ones.
    // A removal that fails is logged and does not change the result.
    RemoveAllButNewest(folder, prefix);
    return path;
}

}  // namespace

std::optional<std::filesystem::path> CloudSaveFiles::KeepReplacedLocalState(const std::string& saveStateJson) {
    return Keep(ReplacedPrefix, saveStateJson, "the local save state replaced by the cloud copy");
}

std::optional<std::filesystem::path> CloudSaveFiles::KeepUnreadableRecord(const std::string& recordText) {
    return Keep(UnreadablePrefix, recordText, "the unreadable cloud record");
}

}  // namespace Vorn::CloudSave
