// The tagged save file's reader on any bytes, read as a file from disk, and on any payload under
// a header that fits it, so that the checksum does not keep the fuzzer away from the entries.
// A refusal must give its reason; what reads must write back to a file that reads as the same
// tags and writes the same bytes again.

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "engine/io/Files.h"
#include "engine/storage/DataFolders.h"
#include "platform/savefile/Crc32.h"
#include "platform/savefile/SaveFileFormat.h"
#include "platform/savefile/TaggedSaveFile.h"
#include "support/FuzzWorld.h"

namespace {

using platform::SaveFileFormat;
using platform::SaveTags;

engine::Bytes Encoded(const SaveTags& tags) {
    std::string error;
    std::optional<engine::Bytes> bytes = SaveFileFormat::Encode(tags, &error);
    if (!bytes) fuzzing::Fail("Tags that were read cannot be written:", error);
    return *bytes;
}

// Every tag read with each kind: the wrong kinds give their defaults with a warning.
void ReadEveryKind(const SaveTags& tags) {
    for (const auto& [tag, value] : tags.Entries()) {
        (void)tags.GetInt(tag);
        (void)tags.GetInt64(tag);
        (void)tags.GetDouble(tag);
        (void)tags.GetString(tag);
    }
}

void CheckDecoded(std::span<const std::uint8_t> bytes) {
    std::string error;
    const std::optional<SaveTags> tags = SaveFileFormat::Decode(bytes, &error);
    if (!tags) {
        if (error.empty()) fuzzing::Fail("A refused file gives no reason", "");
        return;
    }
    ReadEveryKind(*tags);
    const engine::Bytes written = Encoded(*tags);
    const std::optional<SaveTags> again = SaveFileFormat::Decode(written, &error);
    if (!again) fuzzing::Fail("A written file does not read back:", error);
    if (Encoded(*again) != written) fuzzing::Fail("The two writes differ", "");
}

// The payload under a header that names its size and checksum.
engine::Bytes UnderHeader(std::span<const std::uint8_t> payload) {
    engine::Bytes file;
    const auto little = [&file](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    little(SaveFileFormat::Magic, 4);
    little(SaveFileFormat::Version, 2);
    little(0, 2);
    little(static_cast<std::uint32_t>(payload.size()), 4);
    little(platform::Crc32(payload), 4);
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

// The bytes as the bridge finds them on disk: read, and refused with a reason or read alike.
void CheckLoadedFromDisk(std::span<const std::uint8_t> bytes) {
    const platform::TaggedSaveFile file = platform::TaggedSaveFile::InDataFolder("Dravo1/saveData.txt");
    std::filesystem::create_directories(file.Path().parent_path());
    std::ofstream(file.Path(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const platform::SaveFileLoad loaded = file.Load();
    const std::optional<SaveTags> decoded = SaveFileFormat::Decode(bytes);
    if (loaded.Ok() != decoded.has_value())
        fuzzing::Fail("The file on disk reads otherwise than its bytes", loaded.error);
    if (!loaded.Ok() && loaded.error.empty()) fuzzing::Fail("A refused file on disk gives no reason", "");
    if (decoded && Encoded(loaded.tags) != Encoded(*decoded))
        fuzzing::Fail("The file on disk reads other tags than its bytes", "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzWorld::Get().BeginInput();
    const std::span<const std::uint8_t> bytes(data, size);
    CheckDecoded(bytes);
    CheckDecoded(UnderHeader(bytes));
    CheckLoadedFromDisk(bytes);
    return 0;
}
