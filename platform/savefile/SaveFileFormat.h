#pragma once
// The byte layout of a tagged save file. Everything is little-endian, so a file copied from
// one installation reads the same on another.
//
//   header   magic "FSAV" (4 bytes), version u16 = 1, flags u16 = 0,
//            payload size u32, CRC-32 of the payload u32
//   payload  entry count u32, then per entry: kind u8, tag size u32, tag bytes, value
//   values   kind 1 int32 (4 bytes), 2 int64 (8), 3 double (8, IEEE-754 bits),
//            4 text (size u32, then the UTF-8 bytes)
//
// Tags are unique and in sorted order, so equal tags always give equal bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/io/Files.h"
#include "platform/savefile/SaveTags.h"

namespace platform {

class SaveFileFormat {
public:
    static constexpr std::uint32_t Magic = 0x56415346;  // "FSAV" read as little-endian u32
    static constexpr std::uint16_t Version = 1;
    static constexpr std::size_t HeaderSize = 16;
    // No save file grows this big; anything larger is refused before it is read.
    static constexpr std::size_t MaxFileSize = 64u * 1024u * 1024u;

    // nullopt (with the reason) when the file would exceed MaxFileSize.
    static std::optional<engine::Bytes> Encode(const SaveTags& tags, std::string* error = nullptr);
    // nullopt (with the reason) unless the bytes are exactly one whole, undamaged save file.
    static std::optional<SaveTags> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace platform
