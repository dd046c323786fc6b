/*
 * Checks options kept as integers under a name, and a low quality lock kept apart from them.
 * StoredOptions reaches its storage through four callbacks, to read and write an integer and to
 * read and set the lock, which StoredBoard fills in from plain members. Switching compares the new
 * value with the present flag and writes on a change. Low quality follows from either the power
 * saver or the lock.
 */
#include "game/board/StoredOptions.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

// The board's options over integers kept in a map, by name, and a lock that may be unstorable.
struct StoredBoard {
    std::map<std::string, int, std::less<>> values;
    // When false, a request to store the lock leaves lockStored as it is, which imitates storage
    // that fails.
    bool lockStorable = true;
    bool lockStored = false;
    // Declared last, so the members used by the callbacks exist before the options are built. The
    // callbacks hold the address of this StoredBoard, which therefore must not be copied; tests
    // copy its values instead.
    StoredOptions options{{[this](std::string_view key, int defaultValue) {
                               const auto found = values.find(key);
                               return found == values.end() ? defaultValue : found->second;
                           },
                           [this](std::string_view key, int value) { values[std::string(key)] = value; },
                           [this] { return lockStored; }, [this] { lockStored = lockStorable; }}};
};

TEST(StoredOptionsTest, AnOptionIsOnWhileItsIntegerIsAboveZero) {
    struct Case {
        std::optional<int> stored;
        int defaultValue;
        bool on;
    };
    // The default counts only when nothing is stored: a stored 0 or -1 is off even with a default
    // of 1, and a stored 2 is on like 1.
    const Case cases[] = {
        {std::nullopt, 0, false}, {std::nullopt, 1, true}, {0, 1, false}, {1, 0, true}, {2, 0, true}, {-1, 1, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.stored.has_value() << " " << test.stored.value_or(0));
        StoredBoard board;
        // Without a stored value the key stays absent, which differs from storing 0.
        if (test.stored) board.values["showRunes"] = *test.stored;
        EXPECT_EQ(board.options.IsOn("showRunes", test.defaultValue), test.on);
    }
}

TEST(StoredOptionsTest, ASwitchActsAndStoresOnlyOnAChange) {
    struct Case {
        bool flag;
        bool value;
        bool switched;
        std::optional<int> stored;
    };
    // An empty stored value means that the key must still be absent, so a switch to the present
    // value writes nothing.
    const Case cases[] = {{false, true, true, 1},
                          {true, false, true, 0},
                          {true, true, false, std::nullopt},
                          {false, false, false, std::nullopt}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.flag << " to " << test.value);
        StoredBoard board;
        bool flag = test.flag;
        // The flag is passed by reference and updated by the call; the result tells whether it
        // changed.
        EXPECT_EQ(board.options.Switch(flag, test.value, "powerSaver"), test.switched);
        EXPECT_EQ(flag, test.value);
        const auto found = board.values.find("powerSaver");
        const bool storedAny = found != board.values.end();
        EXPECT_EQ(storedAny ? std::optional(found->second) : std::nullopt, test.stored);
    }
}

TEST(StoredOptionsTest, TheOldMaterialIsReadAndSwitchedUnderItsKey) {
    StoredBoard board;
    board.options.LoadOldMaterial();
    EXPECT_FALSE(board.options.UseOldMaterial());
    EXPECT_TRUE(board.options.SwitchOldMaterial(true));
    // The second switch finds the value already set and reports no change.
    EXPECT_FALSE(board.options.SwitchOldMaterial(true));
    EXPECT_EQ(board.values.at("oldShader"), 1);

    StoredBoard restarted;
    // Hands over the stored integers alone, so LoadOldMaterial has to find the choice there.
    restarted.values = board.values;
    restarted.options.LoadOldMaterial();
    EXPECT_TRUE(restarted.options.UseOldMaterial());
}

TEST(StoredOptionsTest, TheLowQualityLockHoldsForTheRunEvenWhenNotStored) {
    struct Case {
        bool storable;
        bool storedAfter;
    };
    for (const Case test : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(test.storable);
        StoredBoard board;
        board.lockStorable = test.storable;
        EXPECT_FALSE(board.options.LowQualityLocked());
        board.options.LockToLowQuality();
        // Holds in both cases, so the options must remember the lock themselves and not rely on
        // reading it back.
        EXPECT_TRUE(board.options.LowQualityLocked());
        EXPECT_EQ(board.lockStored, test.storedAfter);
    }
}

TEST(StoredOptionsTest, QualityIsLowWithThePowerSaverOrTheLock) {
    struct Case {
        bool powerSaver;
        bool lockStored;
        bool low;
    };
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.powerSaver << test.lockStored);
        // A new board for each case, because a lock once set would carry over into the next.
        StoredBoard board;
        // Set as if by an earlier run, without LockToLowQuality, so the answer has to come from
        // the storage.
        board.lockStored = test.lockStored;
        EXPECT_EQ(board.options.LowQuality(test.powerSaver), test.low);
    }
}

}  // namespace
