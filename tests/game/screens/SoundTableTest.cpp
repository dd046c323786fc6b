/*
 * Feeds SoundTable::Read with tables written as JSON text and checks both outcomes. A good table
 * gives sounds whose beats and note numbers have become seconds and frequencies; a bad one gives
 * no table and leaves its reasons in the TuningFile. Problems joins those reasons into one string,
 * so a test can search it or print it on failure.
 */
#include "game/screens/SoundTable.h"

#include <gtest/gtest.h>

#include <string>

#include "support/EngineTest.h"

namespace {

using Json = TuningFile::Json;

class SoundTableTest : public testing_support::EngineTest {
protected:
    // Wraps a sounds list in a whole table. The default music is valid, so a refusal comes from
    // the sounds under test; a null `music` leaves the key out altogether.
    static Json Table(Json sounds, Json music = Json::parse(R"({"key": "music", "notes": [
        {"at": 0, "length": 1, "note": 60, "gain": 0.1}]})")) {
        Json table = {{"sounds", std::move(sounds)}};
        if (!music.is_null()) table["music"] = std::move(music);
        return table;
    }
    static std::string Problems(const TuningFile& file) {
        std::string all;
        for (const std::string& problem : file.Problems()) all += problem + "\n";
        return all;
    }
};

TEST_F(SoundTableTest, NotesCountBeatsAndSemitonesAndTakeTheSoundsWave) {
    // With a beat of 0.5 s, coin's length of 4 beats becomes 2 s, and its second note starts at 2
    // beats, or 1 s, and lasts 0.25 s. Note 69 is 440 Hz, and 81 is twelve semitones higher, so
    // twice that. The second note's own wave overrides the square wave of its sound.
    TuningFile file("Sounds", Table(Json::parse(R"([
        {"key": "coin", "wave": "square", "beat": 0.5, "length": 4, "notes": [
            {"at": 0, "length": 1, "note": 69, "gain": 0.2},
            {"at": 2, "length": 0.5, "note": 81, "gain": 0.3, "wave": "noise", "slide": -12}]},
        {"key": "Click", "notes": [{"at": 0, "length": 0.03, "note": 88, "gain": 0.4}]},
        {"key": "loop", "beat": 0.25, "notes": [{"at": 100, "length": 4, "note": 60, "gain": 0.1}]}])")));
    const std::optional<SoundTable> table = SoundTable::Read(file);
    ASSERT_TRUE(table) << Problems(file);
    const SoundTable::Sound* coin = table->Find("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_FLOAT_EQ(coin->length, 2.0f);
    ASSERT_EQ(coin->notes.size(), 2u);
    EXPECT_FLOAT_EQ(coin->notes[0].frequency, 440.0f);
    EXPECT_EQ(coin->notes[0].wave, engine::Waveform::Square);
    EXPECT_FLOAT_EQ(coin->notes[1].start, 1.0f);
    EXPECT_FLOAT_EQ(coin->notes[1].length, 0.25f);
    EXPECT_NEAR(coin->notes[1].frequency, 880.0f, 1e-3f);
    EXPECT_EQ(coin->notes[1].wave, engine::Waveform::Noise);
    EXPECT_FLOAT_EQ(coin->notes[1].slide, -12.0f);
    // Neither the sound nor its note names a wave, so the default is sine.
    EXPECT_EQ(table->Find("Click")->notes[0].wave, engine::Waveform::Sine);
    EXPECT_FLOAT_EQ(table->Find("loop")->notes[0].start, 25.0f) << "limits count seconds, not beats";
    EXPECT_EQ(table->Find("merge"), nullptr);
    EXPECT_EQ(table->music.key, "music");
}

TEST_F(SoundTableTest, ABadEntryRefusesTheTableAndSaysWhere) {
    // Each entry breaks one rule. The expected text stops before the limits themselves, so these
    // can change without touching the cases. With a beat of 10 the note runs from 20 s to 40 s,
    // and it is the sound's length that is refused.
    const struct {
        const char* sounds;
        const char* problem;
    } cases[] = {
        {R"([{"notes": [{"at": 0, "length": 1, "note": 60, "gain": 0.1}]}])", "sounds[0]: \"key\" is missing"},
        {R"([{"key": "a", "notes": []}])", "sounds[0]: has no notes"},
        {R"([{"key": "a", "wave": "saw", "notes": [{"at": 0, "length": 1, "note": 60, "gain": 0.1}]}])",
         "sounds[0]: wave \"saw\" is not a known value"},
        {R"([{"key": "a", "notes": [{"at": 0, "length": 1, "note": 60, "gain": 2}]}])",
         "sounds[0] note 0: \"gain\" must be within"},
        {R"([{"key": "a", "notes": [{"at": 0, "length": 0, "note": 60, "gain": 0.1}]}])",
         "sounds[0] note 0: \"length\" in seconds must be within"},
        {R"([{"key": "a", "notes": [{"at": 0, "length": 1, "note": 300, "gain": 0.1}]}])",
         "sounds[0] note 0: \"note\" must be within"},
        {R"([{"key": "a", "notes": [{"at": 0, "length": 1, "gain": 0.1}]}])", "sounds[0] note 0: \"note\" is missing"},
        {R"([{"key": "a", "beat": 0, "notes": [{"at": 0, "length": 1, "note": 60, "gain": 0.1}]}])",
         "sounds[0]: \"beat\" must be within"},
        {R"([{"key": "a", "beat": 10, "notes": [{"at": 2, "length": 2, "note": 60, "gain": 0.1}]}])",
         "sounds[0]: its length in seconds must be within"},
        {R"([{"key": "a", "notes": [{"at": 0, "length": 1, "note": 60, "gain": 0.1}]},
             {"key": "a", "notes": [{"at": 0, "length": 1, "note": 62, "gain": 0.1}]}])",
         "sounds: the key \"a\" is given twice"},
        {R"([{"key": "a", "notes": 5}])", "sounds[0]: \"notes\" is not a list"},
        {R"([7])", "sounds[0]: \"key\" is missing"},
    };
    for (const auto& c : cases) {
        // A new file for each case keeps the problems of one from satisfying the next.
        TuningFile file("Sounds", Table(Json::parse(c.sounds)));
        EXPECT_FALSE(SoundTable::Read(file)) << c.sounds;
        EXPECT_NE(Problems(file).find(c.problem), std::string::npos) << c.sounds << "\ngot " << Problems(file);
    }
    // An empty sounds list has nothing wrong to report, so the missing music alone must refuse the
    // table.
    TuningFile noMusic("Sounds", Table(Json::array(), Json()));
    EXPECT_FALSE(SoundTable::Read(noMusic));
    EXPECT_TRUE(LogContains("\"music\" is missing"));
    EXPECT_TRUE(LogContains("refused; every sound plays silent"));
}

}  // namespace
