#pragma once
// Raw file access shared by every store. Failures come back as false / nullopt with a reason;
// nothing here throws.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path, std::string* error = nullptr);
std::optional<std::string> ReadFileText(const std::filesystem::path& path, std::string* error = nullptr);

// Replaces the file so that a crash at any moment leaves either the old content or the new one:
// a temporary file beside it ("<name>.tmp-<pid>") is written and flushed, renamed over the
// target, and the folder is flushed. Missing parent folders are created. Any failed step, the
// folder's flush included, is a failure; `errorNumber` gets its errno.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr,
                         int* errorNumber = nullptr);
bool WriteFileAtomically(const std::filesystem::path& path, const Bytes& content, std::string* error = nullptr,
                         int* errorNumber = nullptr);

// Removes the temporary files that replaces interrupted by a kill left below the folder. Only
// safe while no other process writes there (the player holds the data folder's lock).
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// Moves a damaged file out of the way (to "<name>.damaged-<n>") and returns where it went.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
