#pragma once
// A tagged key-value save file at one path. Reads see the file as it is on disk; writes are
// queued and reach the file together at Commit, which replaces it atomically, so a crash at any
// moment leaves the previous file or the new one. Layout: SaveFileFormat.h.
//
// Paths are full paths; InDataFolder resolves the game's relative names against the persistent
// data folder. Tags come back sorted by tag (SaveTags). Nothing throws: every operation reports
// a SaveFileStatus and a reason; of the file operations only moving a damaged file aside logs.
// The platform layer's plain services live in namespace `platform`.
//
//   TaggedSaveFile file = TaggedSaveFile::InDataFolder("Dravo1/saveData.txt");
//   file.Write("lastShop", 7);
//   file.Write("totalMoneyEver", 1250.5);
//   if (SaveFileResult r = file.Commit(); !r.Ok()) engine::Log::Error(r.error);

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "platform/savefile/SaveFileResult.h"
#include "platform/savefile/SaveTags.h"

namespace platform {

class TaggedSaveFile {
public:
    explicit TaggedSaveFile(std::filesystem::path path) : path(std::move(path)) {}
    // A file named relative to the persistent data folder (engine::DataFolders::Persistent()).
    static TaggedSaveFile InDataFolder(const std::filesystem::path& relative);

    const std::filesystem::path& Path() const { return path; }

    // ---- reading
    bool Exists() const;
    // All tags; Missing, Damaged or Failed with the reason otherwise.
    SaveFileLoad Load() const;
    // As Load, but a damaged file is moved aside (engine::MoveAside) with a warning in the log,
    // so the caller can go on as if there were none: the result is Damaged with no tags.
    SaveFileLoad LoadOrMoveAside() const;
    // False also when the file is missing or damaged.
    bool HasTag(std::string_view tag) const;
    // One tag as a double; the default when the file or tag is missing, or the tag is of
    // another kind (logged, as every typed read).
    double ReadDouble(std::string_view tag, double defaultValue = 0.0) const;

    // ---- writing
    // Queues a value under a tag; a later write of the same tag in the batch wins.
    void Write(std::string tag, SaveTagValue value) { queued.Set(std::move(tag), std::move(value)); }
    const SaveTags& Queued() const { return queued; }
    // Writes the queued tags over the file's: tags of the same name are replaced, the file's
    // other tags stay, and the file and its folders are created when missing. A damaged file is
    // moved aside first (as LoadOrMoveAside). On success the queue is emptied; on failure the
    // file is untouched and the queue kept, so a later Commit tries again.
    SaveFileResult Commit();

    // ---- raw bytes (backups, export and import)
    SaveFileRaw ReadRawBytes() const;
    // Replaces the file with the bytes atomically. Bytes that are not a whole, undamaged save
    // file are refused (Damaged) and the file is left as it was.
    SaveFileResult WriteRawBytes(const engine::Bytes& bytes) const;

private:
    std::filesystem::path path;
    SaveTags queued;
};

}  // namespace platform
