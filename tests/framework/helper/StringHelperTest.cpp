/*
 * Exercises the string helpers for chunking, raising the first character and stripping characters,
 * including what they log on bad input. The fixture silences the log's output but captures its
 * lines, so a test can assert both that an error was reported and that valid input reports none.
 * Text is UTF-8, so several cases turn on how many bytes a character takes.
 */
#include "framework/helper/StringHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

using Vorn::Helper::StringHelper;

// The runtime member is constructed before the constructor body runs, so the sink and capture
// settings are made while it already exists.
class StringHelperTest : public ::testing::Test {
protected:
    StringHelperTest() {
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
    }
    engine::Runtime runtime;
};

// Walks the whole range and copies each view into an owned string, so the result can be compared
// as a plain vector.
std::vector<std::string> Chunks(std::string_view text, int size) {
    std::vector<std::string> pieces;
    for (std::string_view piece : StringHelper::SplitIntoChunks(text, size)) pieces.emplace_back(piece);
    return pieces;
}

struct ChunkCase {
    std::string text;
    int size;
    std::vector<std::string> pieces;
    bool logsError;
};

// A last piece may be shorter, as "abcdefg" by 3 ends in "g". Empty text gives no pieces and no
// error, while a size of 0 or -2 gives no pieces and one error.
TEST_F(StringHelperTest, SplitIntoChunksCutsConsecutivePiecesAndRefusesSizesBelowOne) {
    const std::vector<ChunkCase> cases = {
        {"abcdefg", 3, {"abc", "def", "g"}, false},
        {"abcdef", 3, {"abc", "def"}, false},
        {"ab", 5, {"ab"}, false},
        {"abc", 1, {"a", "b", "c"}, false},
        {"", 3, {}, false},
        {"abc", 0, {}, true},
        {"abc", -2, {}, true},
    };
    for (const ChunkCase& c : cases) {
        SCOPED_TRACE(c.text + " by " + std::to_string(c.size));
        // Captured lines are cleared for each case so that the count below belongs to this case
        // alone.
        engine::Log::ClearCaptured();
        EXPECT_EQ(Chunks(c.text, c.size), c.pieces);
        EXPECT_EQ(engine::Log::CountContaining("chunk size must be at least 1", engine::LogLevel::Error),
                  c.logsError ? 1u : 0u);
    }
}

TEST_F(StringHelperTest, SplitIntoChunksIsWalkedOnlyAsFarAsAsked) {
    auto chunks = StringHelper::SplitIntoChunks("abcdefghij", 2);
    auto first = chunks.begin();
    EXPECT_EQ(*first, "ab");
    EXPECT_EQ(*++first, "cd");
}

TEST_F(StringHelperTest, FirstCharToUpperRaisesOnlyTheFirstCharacter) {
    // The malformed cases use octal escapes, which end after three digits; a hex escape in
    // "\377ab" would absorb the a and b as well.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hello world", "Hello world"},
        {"Hello", "Hello"},
        {"a", "A"},
        {"1abc", "1abc"},
        {"éa", "Éa"},
        {"ÿes", "Ÿes"},
        {"ωμέγα", "Ωμέγα"},
        {"ςσ", "Σσ"},
        {"ярмарка", "Ярмарка"},
        {"ёлка", "Ёлка"},
        {"ǆungla", "Ǆungla"},
        {"ßa", "ßa"},                        // no one-to-one partner
        {"ıi", "Ii"},                        // two bytes become one
        {"ɐb", "Ɐb"},                        // two bytes become three
        {"𐐨x", "𐐀x"},                        // four bytes
        {"\xC3", "\xC3"},                    // cut short
        {"\377ab", "\377ab"},                // not a lead byte
        {"\340\200\200a", "\340\200\200a"},  // overlong
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(StringHelper::FirstCharToUpper(input), expected) << input;
    // Malformed and unmapped first characters are returned without any log line; only empty input
    // is an error.
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(StringHelperTest, FirstCharToUpperOfAnEmptyInputLogsAndGivesItBack) {
    EXPECT_EQ(StringHelper::FirstCharToUpper(""), "");
    EXPECT_EQ(engine::Log::CountContaining("input cannot be empty", engine::LogLevel::Error), 1u);
}

// The two bytes of é are dropped along with the tab and newline, so of the whitespace used here
// only the space survives.
TEST_F(StringHelperTest, RemoveNonAlphanumericCharactersAlsoKeepsBlanksAndHyphens) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a-b c1", "a-b c1"}, {"a_b!", "ab"}, {"Zz09 -", "Zz09 -"}, {"caf\xC3\xA9\t\n.,;", "caf"}, {"", ""},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(StringHelper::RemoveNonAlphanumericCharacters(input), expected) << input;
}

}  // namespace
