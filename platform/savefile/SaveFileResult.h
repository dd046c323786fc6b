#pragma once
// What a save-file operation reports instead of throwing.

#include <string>

#include "engine/io/Files.h"
#include "platform/savefile/SaveTags.h"

namespace platform {

enum class SaveFileStatus {
    Ok,
    Missing,  // no file at the path (not an error for a first run)
    Damaged,  // the bytes are not a whole, undamaged save file (or it was moved aside as such)
    Failed,   // the file system refused: cannot read, write, rename or move aside
};

struct SaveFileResult {
    SaveFileStatus status = SaveFileStatus::Ok;
    std::string error;  // why, with the path; empty when Ok
    bool Ok() const { return status == SaveFileStatus::Ok; }
};

struct SaveFileLoad : SaveFileResult {
    SaveTags tags;  // empty unless Ok
};

struct SaveFileRaw : SaveFileResult {
    engine::Bytes bytes;  // empty unless Ok
};

}  // namespace platform
