/*
 * Reads and replaces one tagged save file on disk. Loading goes through the raw read, which sorts
 * out missing, unreadable and oversized files, and then through the decoder, whose refusal becomes
 * Damaged. Commit loads the file again, lays the queued tags over it, encodes the result and swaps
 * it in, and it empties the queue only after that write has succeeded. Loads don't see queued
 * tags.
 */
#include "platform/savefile/TaggedSaveFile.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolders.h"
#include "platform/savefile/SaveFileFormat.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Serves the result types that carry a status and an error. The rest stays default-constructed, so
// a refused load has no tags and a refused raw read no bytes.
template <class Result>
Result Refuse(SaveFileStatus status, std::string error) {
    Result result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

}  // namespace

TaggedSaveFile TaggedSaveFile::InDataFolder(const fs::path& relative) {
    return TaggedSaveFile(engine::DataFolders::Persistent() / relative);
}

bool TaggedSaveFile::Exists() const {
    // With an error_code the query doesn't throw; an error gives false, as does a directory.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// ---- reading ------------------------------------------------------------------------------

SaveFileRaw TaggedSaveFile::ReadRawBytes() const {
    const std::string where = path.string();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, because fs::status may set ec for an absent path while still returning
    // not_found. In the other order a first run could be reported as Failed.
    if (status.type() == fs::file_type::not_found)
        return Refuse<SaveFileRaw>(SaveFileStatus::Missing, "no save file at " + where);
    if (ec) return Refuse<SaveFileRaw>(SaveFileStatus::Failed, "cannot inspect " + where + ": " + ec.message());
    if (!fs::is_regular_file(status))
        return Refuse<SaveFileRaw>(SaveFileStatus::Failed, where + " is not a regular file");
    // Checked before reading, so a hostile file cannot make us allocate its size.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return Refuse<SaveFileRaw>(SaveFileStatus::Failed, "cannot inspect " + where + ": " + ec.message());
    if (size > SaveFileFormat::MaxFileSize)
        return Refuse<SaveFileRaw>(SaveFileStatus::Damaged, "save file " + where + " is damaged: " +
                                                                std::to_string(size) + " bytes, over the size limit");
    std::string error;
    std::optional<engine::Bytes> bytes = engine::ReadFileBytes(path, &error);
    if (!bytes) return Refuse<SaveFileRaw>(SaveFileStatus::Failed, error);
    SaveFileRaw raw;
    raw.bytes = std::move(*bytes);
    return raw;
}

SaveFileLoad TaggedSaveFile::Load() const {
    SaveFileRaw raw = ReadRawBytes();
    if (!raw.Ok()) return Refuse<SaveFileLoad>(raw.status, std::move(raw.error));
    std::string reason;
    std::optional<SaveTags> tags = SaveFileFormat::Decode(raw.bytes, &reason);
    if (!tags)
        return Refuse<SaveFileLoad>(SaveFileStatus::Damaged, "save file " + path.string() + " is damaged: " + reason);
    SaveFileLoad load;
    load.tags = std::move(*tags);
    return load;
}

SaveFileLoad TaggedSaveFile::LoadOrMoveAside() const {
    SaveFileLoad load = Load();
    if (load.status != SaveFileStatus::Damaged) return load;
    std::string error;
    std::optional<fs::path> target = engine::MoveAside(path, &error);
    if (!target) return Refuse<SaveFileLoad>(SaveFileStatus::Failed, load.error + "; " + error);
    engine::Log::Warning(load.error + "; moved it aside to " + target->string());
    return load;
}

// Each call reads and decodes the whole file, so a caller that wants several tags does better with
// one Load.
bool TaggedSaveFile::HasTag(std::string_view tag) const { return Load().tags.Has(tag); }

double TaggedSaveFile::ReadDouble(std::string_view tag, double defaultValue) const {
    return Load().tags.GetDouble(tag, defaultValue);
}

// ---- writing ------------------------------------------------------------------------------

SaveFileResult TaggedSaveFile::Commit() {
    SaveFileLoad current = LoadOrMoveAside();
    // Missing and Damaged go on with an empty tag set, so just the queued tags are written. Failed
    // must stop here: the tags on disk are unknown, and a write would drop them.
    if (current.status == SaveFileStatus::Failed) return {current.status, std::move(current.error)};
    SaveTags merged = std::move(current.tags);
    merged.Merge(queued);
    std::string error;
    std::optional<engine::Bytes> bytes = SaveFileFormat::Encode(merged, &error);
    if (!bytes) return {SaveFileStatus::Failed, "cannot write " + path.string() + ": " + error};
    if (!engine::WriteFileAtomically(path, *bytes, &error)) return {SaveFileStatus::Failed, error};
    queued.Clear();
    return {};
}

SaveFileResult TaggedSaveFile::WriteRawBytes(const engine::Bytes& bytes) const {
    std::string error;
    // Decoding is only a check here; the bytes are written as given, not re-encoded.
    if (!SaveFileFormat::Decode(bytes, &error))
        return {SaveFileStatus::Damaged, "refusing to write damaged save data to " + path.string() + ": " + error};
    if (!engine::WriteFileAtomically(path, bytes, &error)) return {SaveFileStatus::Failed, error};
    return {};
}

}  // namespace platform
