#include "framework/serialization/JsonArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "framework/serialization/JsonReader.h"
#include "framework/serialization/JsonWriter.h"

namespace {

using namespace Vorn::Serialization;

std::string Written(const JsonValue& value) {
    JsonResult<std::string> written = JsonWriter::Write(value);
    return written ? written.Value() : "error: " + written.Error();
}

// Blocks of every size and alignment, some larger than a chunk, never overlap and keep their
// contents while later blocks are handed out.
TEST(JsonArenaTest, BlocksAreAlignedAndKeepTheirBytes) {
    JsonArena* arena = JsonArena::Make(64);
    struct Block {
        unsigned char* at;
        std::size_t bytes;
        unsigned char fill;
    };
    std::vector<Block> blocks;
    const std::size_t sizes[] = {1, 3, 8, 24, 80, 1000, 70000, 5, 200000, 16};
    const std::size_t alignments[] = {1, 8, 16};
    for (int round = 0; round < 30; ++round) {
        const std::size_t bytes = sizes[round % std::size(sizes)];
        const std::size_t alignment = alignments[round % std::size(alignments)];
        auto* at = static_cast<unsigned char*>(arena->Allocate(bytes, alignment));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignment, 0u) << round;
        const auto fill = static_cast<unsigned char>(round + 1);
        std::memset(at, fill, bytes);
        blocks.push_back({at, bytes, fill});
    }
    for (const Block& block : blocks) {
        for (std::size_t i = 0; i < block.bytes; ++i) ASSERT_EQ(block.at[i], block.fill);
    }
    arena->Release();
}

// The reader's containers live in the tree's arena; whatever is taken out of the tree (moved,
// shared, a bare container) keeps its memory after the tree is gone, and can still grow.
TEST(JsonArenaTest, ValuesTakenOutOfATreeOutliveIt) {
    const std::string longText(100, 'x');
    JsonValue shop;
    JsonValue shared;
    JsonArray runes;
    JsonObject levels;
    {
        JsonResult<JsonValue> read = JsonReader::Read(
            "{\"shop\":{\"name\":\"" + longText + "\",\"runes\":[1,2,{\"a\":[3]}],\"levels\":{\"s0\":1,\"s1\":2}}," +
            "\"keep\":{\"n\":{\"deep\":[true]}}}");
        ASSERT_TRUE(read);
        JsonObject& root = *read.Value().AsObject();
        shop = std::move(*root.Find("shop"));
        shared = root.Find("keep")->Share();
        runes = std::move(*shop.AsObject()->Find("runes")->AsArray());
        levels = std::move(*shop.AsObject()->Find("levels")->AsObject());
    }
    EXPECT_EQ(Written(shop), "{\"name\":\"" + longText + "\",\"runes\":[],\"levels\":{}}");
    EXPECT_EQ(Written(shared), "{\"n\":{\"deep\":[true]}}");
    EXPECT_EQ(Written(JsonValue(runes)), "[1,2,{\"a\":[3]}]");
    for (int i = 2; i < 40; ++i) levels.Set("s" + std::to_string(i), i);
    runes.push_back(JsonValue(longText));
    EXPECT_EQ(*levels.Find("s1")->AsInteger(), 2);
    EXPECT_EQ(*levels.Find("s39")->AsInteger(), 39);
    EXPECT_EQ(runes.size(), 4u);
    EXPECT_EQ(*runes.back().AsString(), longText);
}

// A copy never points into the arena of the tree it was copied from.
TEST(JsonArenaTest, CopiesOfAReadTreeLiveOnTheHeap) {
    JsonResult<JsonValue> read = JsonReader::Read("{\"list\":[1,{\"a\":2}]}");
    ASSERT_TRUE(read);
    const JsonValue& list = *read.Value().AsObject()->Find("list");
    ASSERT_NE(list.AsArray()->get_allocator().Arena(), nullptr);
    const JsonValue copy = list;
    EXPECT_EQ(copy.AsArray()->get_allocator().Arena(), nullptr);
    EXPECT_EQ(copy, list);
}

}  // namespace
