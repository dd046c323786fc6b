/*
 * Pins the save file's byte layout and checks that the decoder turns down whatever differs from
 * it. Good files come from Encode; files with chosen faults are built by hand, with WithHeader
 * adding a matching size and checksum so that the decoder gets past those to the check under test.
 * Refusals are told apart by a part of the error text, so rewording a message in the decoder
 * breaks tests here.
 */
#include "platform/savefile/SaveFileFormat.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/savefile/Crc32.h"
#include "support/platform/savefile/SaveFileTestSupport.h"

namespace {

using platform::SaveFileFormat;
using platform::SaveTags;
using testing_support::EveryKind;
using testing_support::SameTags;

// Writes the low byte first, whatever the machine's own order: 26 becomes 1A 00 00 00.
void PutU32(engine::Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A header with a correct size and checksum around any payload, to reach the payload checks.
engine::Bytes WithHeader(const engine::Bytes& payload, std::uint16_t version = 1, std::uint16_t flags = 0) {
    // The header takes 16 bytes: four of magic, two of version, two of flags, four of payload size
    // and four of checksum. Version 2 is written as 02 00.
    engine::Bytes file{'F',
                       'S',
                       'A',
                       'V',
                       static_cast<std::uint8_t>(version),
                       static_cast<std::uint8_t>(version >> 8),
                       static_cast<std::uint8_t>(flags),
                       static_cast<std::uint8_t>(flags >> 8)};
    PutU32(file, static_cast<std::uint32_t>(payload.size()));
    // The checksum covers the payload only, so a test can change a header field and leave the
    // checksum correct.
    PutU32(file, platform::Crc32(payload));
    file.insert(file.end(), payload.begin(), payload.end());
    return file;
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed encode the caller
// gets empty bytes instead of reading an empty optional.
engine::Bytes Encoded(const SaveTags& tags) {
    std::optional<engine::Bytes> bytes = SaveFileFormat::Encode(tags);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(engine::Bytes{});
}

bool Accepted(const engine::Bytes& bytes) { return SaveFileFormat::Decode(bytes).has_value(); }

TEST(Crc32Test, MatchesTheStandardCheckValues) {
    const std::string check = "123456789";
    // 0xCBF43926 is the published CRC-32 result for these nine digits, so agreement shows the
    // usual polynomial, bit order and final inversion.
    EXPECT_EQ(platform::Crc32({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
    EXPECT_EQ(platform::Crc32({}), 0u);
}

TEST(SaveFileFormatTest, EveryKindAndExtremeRoundTripsBitForBit) {
    const SaveTags tags = EveryKind();
    std::string error;
    std::optional<SaveTags> decoded = SaveFileFormat::Decode(Encoded(tags), &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_TRUE(SameTags(*decoded, tags));
}

TEST(SaveFileFormatTest, NoTagsIsAValidFile) {
    // Without tags the payload is just the entry count 0, which must not be taken for a damaged
    // file.
    std::optional<SaveTags> decoded = SaveFileFormat::Decode(Encoded(SaveTags{}));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->Empty());
}

// The exact bytes are the contract between installations: little-endian on every machine.
TEST(SaveFileFormatTest, LayoutIsFixedLittleEndian) {
    // After the magic come version 1, flags 0, size 1A and the checksum. The payload holds count
    // 2, then kind 1, tag length 1, \"a\" and the integer 1, then kind 4, tag length 1, \"b\",
    // text length 2 and \"hi\". That is 4 + 10 + 12 = 26 bytes, or 1A.
    const engine::Bytes golden{0x46, 0x53, 0x41, 0x56, 0x01, 0x00, 0x00, 0x00, 0x1A, 0x00, 0x00, 0x00, 0xF4, 0x3F,
                               0x5C, 0x62, 0x02, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x61, 0x01, 0x00,
                               0x00, 0x00, 0x04, 0x01, 0x00, 0x00, 0x00, 0x62, 0x02, 0x00, 0x00, 0x00, 0x68, 0x69};
    SaveTags tags;
    // Set before \"a\" but written after it: entries are ordered by tag, not by insertion, so
    // equal tags give equal bytes.
    tags.Set("b", std::string("hi"));
    tags.Set("a", 1);
    EXPECT_EQ(Encoded(tags), golden);
    std::optional<SaveTags> decoded = SaveFileFormat::Decode(golden);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, tags);
}

TEST(SaveFileFormatTest, EveryTruncationIsRejected) {
    SaveTags tags;
    tags.Set("gold", 12.5);
    tags.Set("lastShop", 3);
    tags.Set("name", std::string("forge"));
    tags.Set("seconds", std::int64_t{1} << 40);
    const engine::Bytes whole = Encoded(tags);
    // Stops one short of the full size, the only length that is valid.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(Accepted(engine::Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size))))
            << "accepted the first " << size << " bytes";
}

TEST(SaveFileFormatTest, EverySingleByteCorruptionIsRejected) {
    SaveTags tags;
    tags.Set("gold", 12.5);
    tags.Set("lastShop", 3);
    tags.Set("name", std::string("forge"));
    tags.Set("seconds", std::int64_t{1} << 40);
    const engine::Bytes whole = Encoded(tags);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Flips a low, a middle or the top bit, or the whole byte. No mask is zero, so the byte
        // always changes.
        for (std::uint8_t mask : {0x01, 0x10, 0x80, 0xFF}) {
            engine::Bytes damaged = whole;
            damaged[at] ^= mask;
            EXPECT_FALSE(Accepted(damaged)) << "accepted byte " << at << " xor " << int(mask);
        }
    }
}

TEST(SaveFileFormatTest, TrailingBytesAreRejected) {
    const engine::Bytes whole = Encoded(EveryKind());
    engine::Bytes oneMore = whole;
    oneMore.push_back(0);
    engine::Bytes twice = whole;
    // Two good files in a row are refused as well: the size in the header must match what follows
    // exactly, not merely fit into it.
    twice.insert(twice.end(), whole.begin(), whole.end());
    EXPECT_FALSE(Accepted(oneMore));
    EXPECT_FALSE(Accepted(twice));
}

TEST(SaveFileFormatTest, ForeignHeadersAreRejected) {
    // A count of zero is a valid payload, so each case built on it fails for its header alone.
    const engine::Bytes payload{0, 0, 0, 0};
    engine::Bytes badMagic = WithHeader(payload);
    badMagic[0] = 'X';
    // The seven bytes of JSON also have a wrong magic but are reported as too short, so the length
    // is checked first.
    const std::vector<std::pair<engine::Bytes, std::string>> cases{
        {engine::Bytes{}, "too short"},
        {engine::Bytes{'{', '"', 'a', '"', ':', '1', '}'}, "too short"},
        {badMagic, "bad magic"},
        {WithHeader(payload, 2), "unsupported version 2"},
        {WithHeader(payload, 0), "unsupported version 0"},
        {WithHeader(payload, 1, 1), "unknown flags"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string error;
        EXPECT_FALSE(SaveFileFormat::Decode(bytes, &error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

// Payloads that pass the checksum but lie about their own structure.
TEST(SaveFileFormatTest, HostilePayloadsWithAValidChecksumAreRejected) {
    // Kind and value are independent here, so an entry can claim a kind its bytes do not fit.
    auto entry = [](std::uint8_t kind, std::string tag, engine::Bytes value) {
        engine::Bytes out{kind};
        PutU32(out, static_cast<std::uint32_t>(tag.size()));
        out.insert(out.end(), tag.begin(), tag.end());
        out.insert(out.end(), value.begin(), value.end());
        return out;
    };
    // The count is passed separately from the entries, so it can promise more or fewer than there
    // are.
    auto payload = [](std::uint32_t count, std::vector<engine::Bytes> entries) {
        engine::Bytes out;
        PutU32(out, count);
        for (const auto& e : entries) out.insert(out.end(), e.begin(), e.end());
        return out;
    };
    const engine::Bytes int7{7, 0, 0, 0};
    engine::Bytes textPastEnd;
    // A length close to the 32-bit limit catches a bounds check that adds first: 4294967280 plus
    // an offset of 16 wraps to 0 in 32 bits and would seem to fit.
    PutU32(textPastEnd, 0xFFFFFFF0u);
    textPastEnd.push_back('x');
    engine::Bytes tagPastEnd{1};
    PutU32(tagPastEnd, 0xFFFFFFF0u);
    // Eight bytes follow so that the entry is long enough to pass the entry count check and reach
    // the check of the tag's length.
    tagPastEnd.insert(tagPastEnd.end(), {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'});

    // An impossible count is refused before entries are read: count 2 with a single 10-byte entry
    // is reported as a bad count, not as a value past the end. In the last case the count is 1, so
    // the second entry is left over as stray bytes.
    const std::vector<std::pair<engine::Bytes, std::string>> cases{
        {engine::Bytes{}, "entry count"},
        {payload(0xFFFFFFFFu, {}), "entry count 4294967295"},
        {payload(1, {}), "entry count 1"},
        {payload(2, {entry(1, "a", int7)}), "entry count 2"},
        {payload(1, {tagPastEnd}), "tag runs past the end"},
        {payload(1, {entry(4, "a", textPastEnd)}), "value runs past the end"},
        {payload(1, {entry(2, "a", int7)}), "value runs past the end"},
        {payload(1, {entry(0, "a", int7)}), "unknown value kind 0"},
        {payload(1, {entry(5, "a", int7)}), "unknown value kind 5"},
        {payload(2, {entry(1, "a", int7), entry(1, "a", int7)}), "duplicate tag \"a\""},
        {payload(1, {entry(1, "a", int7), entry(1, "b", int7)}), "stray bytes"},
    };
    for (const auto& [body, reason] : cases) {
        std::string error;
        EXPECT_FALSE(SaveFileFormat::Decode(WithHeader(body), &error)) << reason;
        EXPECT_NE(error.find(reason), std::string::npos) << "wanted \"" << reason << "\", got \"" << error << "\"";
    }
}

// Overwrites, inserts, erases and cuts at random: a changed file is never taken for a good one.
TEST(SaveFileFormatTest, RandomDamageIsNeverAccepted) {
    SaveTags tags = EveryKind();
    tags.Set("text long", std::string(200, 'g'));
    const engine::Bytes whole = Encoded(tags);
    // The fixed seed repeats the same damage on each run, so a reported round can be reproduced.
    std::mt19937 random(20240611);
    // Gives 0 to n - 1. n must be at least 1, since n - 1 would wrap around for 0.
    auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    for (int round = 0; round < 2000; ++round) {
        engine::Bytes damaged = whole;
        const std::size_t at = below(damaged.size());
        // Valid only until the vector changes size, so each round takes a new one and uses it at
        // most once.
        const auto where = damaged.begin() + static_cast<std::ptrdiff_t>(at);
        switch (below(4)) {
            case 0:
                // Overwrites up to eight neighbouring bytes, from the last one down to the chosen
                // position.
                for (std::size_t n = 1 + below(8); n > 0 && at + n - 1 < damaged.size(); --n)
                    damaged[at + n - 1] = static_cast<std::uint8_t>(below(256));
                break;
            case 1:
                damaged.insert(where, static_cast<std::uint8_t>(below(256)));
                break;
            case 2:
                damaged.erase(where);
                break;
            default:
                // The position is below the size, so this always removes at least one byte.
                damaged.resize(at);
                break;
        }
        // An overwrite can happen to write the bytes that were already there. Such a file is
        // undamaged and rightly accepted, so acceptance counts as an error only when the bytes
        // differ.
        if (Accepted(damaged)) {
            EXPECT_EQ(damaged, whole) << "round " << round;
        }
    }
}

TEST(SaveFileFormatTest, EncodingOverTheSizeLimitIsRefused) {
    SaveTags tags;
    // The text alone fills the limit, so the header, count and tag around it push the file over.
    tags.Set("huge", std::string(SaveFileFormat::MaxFileSize, 'x'));
    std::string error;
    EXPECT_FALSE(SaveFileFormat::Encode(tags, &error));
    EXPECT_NE(error.find("over the limit"), std::string::npos);
}

}  // namespace
