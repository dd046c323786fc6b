#pragma once
// Copies the cloud save keeps in the data folder so that no sync loses progress unseen: the
// local save state just before a downloaded copy replaces it ("cloud-replaced-N.json") and a
// cloud record that could not be read ("cloud-unreadable-N.json"). N counts up; only the newest
// KeptCopies of each kind stay. Each copy is logged with its path.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn::CloudSave {

class CloudSaveFiles {
public:
    CloudSaveFiles() = delete;

    static constexpr int KeptCopies = 3;
    static constexpr std::string_view ReplacedPrefix = "cloud-replaced-";
    static constexpr std::string_view UnreadablePrefix = "cloud-unreadable-";

    // The written file, or nullopt (with an error line) when it could not be written.
    static std::optional<std::filesystem::path> KeepReplacedLocalState(const std::string& saveStateJson);
    static std::optional<std::filesystem::path> KeepUnreadableRecord(const std::string& recordText);
};

}  // namespace Vorn::CloudSave
