/*
 * Converts SaveTags to and from a little-endian binary file: a header with magic, version, flags,
 * payload size and checksum, then a payload of an entry count and the entries. Encode computes the
 * payload size first, writes everything in one pass and fills in the checksum last. Decode checks
 * the header, the exact length and the checksum before DecodePayload reads any entry. Both return
 * nullopt on failure and write the reason to the error string if one is given.
 */
#include "platform/savefile/SaveFileFormat.h"

#include <bit>
#include <limits>
#include <string_view>
#include <type_traits>

#include "platform/savefile/Crc32.h"

namespace platform {

namespace {

// Written kind bytes; zero is never used, so a zeroed region cannot pass as an entry.
enum class Kind : std::uint8_t { Int32 = 1, Int64 = 2, Double = 3, Text = 4 };

constexpr std::size_t EntryHeaderSize = 1 + 4;             // kind, tag size
// That gives 9 bytes: an empty tag with an Int32, or with an empty text whose size field alone
// takes 4.
constexpr std::size_t MinEntrySize = EntryHeaderSize + 4;  // the smallest value is 4 bytes

// ---- writing ------------------------------------------------------------------------------

class ByteWriter {
public:
    // Holds a reference and appends to the caller's buffer, which must outlive the writer.
    explicit ByteWriter(engine::Bytes& out) : out(out) {}
    void U8(std::uint8_t v) { out.push_back(v); }
    void U16(std::uint16_t v) { Little(v, 2); }
    void U32(std::uint32_t v) { Little(v, 4); }
    void U64(std::uint64_t v) { Little(v, 8); }
    // The size goes first as 32 bits and there is no terminator, so texts may contain zero bytes.
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        out.insert(out.end(), text.begin(), text.end());
    }

private:
    // Lowest byte first, whatever the machine's own byte order: 0x1234 written as U16 gives 34 12.
    void Little(std::uint64_t v, int size) {
        for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    engine::Bytes& out;
};

// Kinds follow the variant's order, one up.
static_assert(std::is_same_v<std::variant_alternative_t<0, SaveTagValue>, std::int32_t> &&
              std::is_same_v<std::variant_alternative_t<1, SaveTagValue>, std::int64_t> &&
              std::is_same_v<std::variant_alternative_t<2, SaveTagValue>, double> &&
              std::is_same_v<std::variant_alternative_t<3, SaveTagValue>, std::string>);
// An Int32 has index 0 and is written as 1, a string has index 3 and is written as 4. Reordering
// the variant would change the meaning of existing files, which the assertion above prevents.
std::uint8_t KindOf(const SaveTagValue& value) { return static_cast<std::uint8_t>(value.index() + 1); }

// Doubles travel as their IEEE-754 bits.
static_assert(std::numeric_limits<double>::is_iec559);

struct ValueWriter {
    ByteWriter& w;
    // The cast keeps the bit pattern: -1 is written as FF FF FF FF, and ReadValue's cast back
    // gives -1 again.
    void operator()(std::int32_t v) const { w.U32(static_cast<std::uint32_t>(v)); }
    void operator()(std::int64_t v) const { w.U64(static_cast<std::uint64_t>(v)); }
    void operator()(double v) const { w.U64(std::bit_cast<std::uint64_t>(v)); }
    void operator()(const std::string& v) const { w.Text(v); }
};

// Must match what ValueWriter writes for each kind, since the header's payload size is computed
// from it and Decode refuses a file whose length differs.
std::size_t ValueSize(const SaveTagValue& value) {
    switch (value.index()) {
        case 0:
            return 4;
        case 3:
            return 4 + std::get<std::string>(value).size();
        // Int64 and Double, both 8 bytes. A new alternative of another size needs its own case.
        default:
            return 8;
    }
}

// Starts at 4 for the entry count. One Int32 under the tag "hp" adds 5 + 2 + 4 = 11, so the
// payload is 15 bytes.
std::size_t PayloadSize(const SaveTags& tags) {
    std::size_t size = 4;
    for (const auto& [tag, value] : tags.Entries()) size += EntryHeaderSize + tag.size() + ValueSize(value);
    return size;
}

// ---- reading ------------------------------------------------------------------------------

// Bounds-checked cursor: a read that would pass the end fails.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}
    std::size_t Remaining() const { return bytes.size() - position; }

    bool U8(std::uint8_t& v) { return Little(v, 1); }
    bool U16(std::uint16_t& v) { return Little(v, 2); }
    bool U32(std::uint32_t& v) { return Little(v, 4); }
    bool U64(std::uint64_t& v) { return Little(v, 8); }
    bool Text(std::string& text) {
        std::uint32_t size = 0;
        // The size is compared with what is left, not added to the position, so a huge size from
        // the file cannot overflow the test. It also bounds the allocation in assign.
        if (!U32(size) || size > Remaining()) return false;
        text.assign(reinterpret_cast<const char*>(bytes.data() + position), size);
        position += size;
        return true;
    }

private:
    template <class T>
    bool Little(T& v, std::size_t size) {
        if (size > Remaining()) return false;
        std::uint64_t result = 0;
        // Each byte is widened to 64 bits before the shift, which reaches 56 for the last byte of
        // a U64.
        for (std::size_t i = 0; i < size; ++i) result |= std::uint64_t{bytes[position + i]} << (8 * i);
        position += size;
        v = static_cast<T>(result);
        return true;
    }
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// Gives nullopt when the value is cut short. DecodePayload has already refused kinds outside the
// enum, so its message about running past the end fits.
std::optional<SaveTagValue> ReadValue(ByteReader& r, std::uint8_t kind) {
    std::uint32_t u32 = 0;
    std::uint64_t u64 = 0;
    std::string text;
    switch (static_cast<Kind>(kind)) {
        case Kind::Int32:
            if (r.U32(u32)) return SaveTagValue(static_cast<std::int32_t>(u32));
            break;
        case Kind::Int64:
            if (r.U64(u64)) return SaveTagValue(static_cast<std::int64_t>(u64));
            break;
        case Kind::Double:
            if (r.U64(u64)) return SaveTagValue(std::bit_cast<double>(u64));
            break;
        case Kind::Text:
            if (r.Text(text)) return SaveTagValue(std::move(text));
            break;
    }
    return std::nullopt;
}

// Lets the decoders set the reason and return in one statement; a null error pointer means the
// caller does not want the reason.
std::optional<SaveTags> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

// Reads the entries strictly: the stated count must use up the payload exactly, and the first bad
// entry discards the whole result.
std::optional<SaveTags> DecodePayload(std::span<const std::uint8_t> payload, std::string* error) {
    ByteReader r(payload);
    std::uint32_t count = 0;
    if (!r.U32(count)) return Fail(error, "payload too short for the entry count");
    // Each entry takes at least 9 bytes, so with 20 bytes left at most 2 fit and a count of 3 is
    // refused before reading any. Dividing avoids the overflow that multiplying the count could
    // cause.
    if (count > r.Remaining() / MinEntrySize)
        return Fail(error, "entry count " + std::to_string(count) + " does not fit the payload");
    SaveTags tags;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string where = "entry " + std::to_string(i) + ": ";
        std::uint8_t kind = 0;
        std::string tag;
        if (!r.U8(kind) || !r.Text(tag)) return Fail(error, where + "tag runs past the end");
        if (kind < static_cast<std::uint8_t>(Kind::Int32) || kind > static_cast<std::uint8_t>(Kind::Text))
            return Fail(error, where + "unknown value kind " + std::to_string(kind));
        std::optional<SaveTagValue> value = ReadValue(r, kind);
        if (!value) return Fail(error, where + "value runs past the end");
        // Tested before Set, so a file that gives one tag two values is refused and neither value
        // is silently preferred.
        if (tags.Has(tag)) return Fail(error, where + "duplicate tag \"" + tag + "\"");
        tags.Set(std::move(tag), std::move(*value));
    }
    // Bytes left over mean the count and the content disagree, even though the checksum matched.
    if (r.Remaining() != 0) return Fail(error, std::to_string(r.Remaining()) + " stray bytes after the last entry");
    return tags;
}

}  // namespace

std::optional<engine::Bytes> SaveFileFormat::Encode(const SaveTags& tags, std::string* error) {
    const std::size_t payloadSize = PayloadSize(tags);
    // The limit covers header and payload together, the same total that Decode tests.
    if (payloadSize > MaxFileSize - HeaderSize) {
        if (error) *error = "save file would be " + std::to_string(HeaderSize + payloadSize) + " bytes, over the limit";
        return std::nullopt;
    }
    engine::Bytes bytes;
    bytes.reserve(HeaderSize + payloadSize);
    ByteWriter w(bytes);
    w.U32(Magic);
    w.U16(Version);
    // The flags field: no flags are defined here, and Decode refuses any value but zero.
    w.U16(0);
    w.U32(static_cast<std::uint32_t>(payloadSize));
    w.U32(0);  // the checksum, once the payload is known
    w.U32(static_cast<std::uint32_t>(tags.Size()));
    for (const auto& [tag, value] : tags.Entries()) {
        w.U8(KindOf(value));
        w.Text(tag);
        std::visit(ValueWriter{w}, value);
    }
    // Covers the payload only, entry count included; Decode tests the header's fields one by one
    // instead.
    const std::uint32_t checksum = Crc32(std::span(bytes).subspan(HeaderSize));
    // The checksum is the header's last field, so it overwrites the four zero bytes just before
    // the payload.
    for (int i = 0; i < 4; ++i) bytes[HeaderSize - 4 + i] = static_cast<std::uint8_t>(checksum >> (8 * i));
    return bytes;
}

std::optional<SaveTags> SaveFileFormat::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() > MaxFileSize) return Fail(error, "file is over the size limit");
    ByteReader r(bytes);
    std::uint32_t magic = 0, payloadSize = 0, checksum = 0;
    std::uint16_t version = 0, flags = 0;
    // The reads follow Encode's order and stop at the first that fails. They take 16 bytes, which
    // HeaderSize must equal for the payload to start in the right place.
    if (!r.U32(magic) || !r.U16(version) || !r.U16(flags) || !r.U32(payloadSize) || !r.U32(checksum))
        return Fail(error, "file too short for a header");
    if (magic != Magic) return Fail(error, "bad magic number (not a save file)");
    if (version != Version) return Fail(error, "unsupported version " + std::to_string(version));
    if (flags != 0) return Fail(error, "unknown flags " + std::to_string(flags));
    // With 15 bytes stated and 10 present the file is truncated; with 18 present the next test
    // reports 3 trailing bytes. This order also keeps that subtraction from wrapping below zero.
    if (payloadSize > r.Remaining())
        return Fail(error, "truncated: " + std::to_string(r.Remaining()) + " of " + std::to_string(payloadSize) +
                               " payload bytes present");
    if (payloadSize < r.Remaining())
        return Fail(error, std::to_string(r.Remaining() - payloadSize) + " trailing bytes after the payload");
    const auto payload = bytes.subspan(HeaderSize);
    // Checked before any entry is read, so a damaged payload is reported as such and not as some
    // odd entry error.
    if (Crc32(payload) != checksum) return Fail(error, "checksum mismatch");
    return DecodePayload(payload, error);
}

}  // namespace platform
