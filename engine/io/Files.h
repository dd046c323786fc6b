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
// a temporary file beside it is written and flushed, renamed over the target, and the folder is
// flushed. Missing parent folders are created.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string* error = nullptr);
bool WriteFileAtomically(const std::filesystem::path& path, const Bytes& content,
                         std::string* error = nullptr);

// Moves a damaged file out of the way (to "<name>.damaged-<n>") and returns where it went.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
