/*
 * Renders short lists of notes and checks length, level, pitch and repeatability from the
 * resulting samples. Render() settles the clip's name and length, but the samples exist only after
 * LoadAudioData(), so tests that look at them mostly go through Loaded(). Peak() measures level,
 * and RisingZeroCrossings() counts wave cycles to measure pitch.
 */
#include "engine/audio/ToneSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::ToneNote;
using engine::ToneSynth;
using engine::Waveform;

// With length 0 the end of the last note decides how long the clip is; a longer value, such as 2 s
// for notes ending at 0.5 s, extends it.
engine::AudioClipPtr Loaded(std::string name, const std::vector<ToneNote>& notes, float length = 0.0f) {
    engine::AudioClipPtr clip = ToneSynth::Render(std::move(name), notes, length);
    clip->LoadAudioData();
    return clip;
}

// Covers from up to but not including to, cut to the sample count, so the defaults take in the
// whole clip. An empty range gives 0.
float Peak(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// A plain wave rises through zero once a cycle, so the count over one second is its frequency. The
// range must lie within the samples, since to is not cut here. A wave that starts at zero does not
// count its first rise, hence the small tolerance in the test.
int RisingZeroCrossings(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) crossings += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    return crossings;
}

TEST(ToneSynthTest, AClipLastsUntilItsLastNoteOrItsBarAndRestsBetweenNotes) {
    const std::vector<ToneNote> notes{{0.0f, 0.1f, 440.0f, 0.5f}, {0.3f, 0.2f, 660.0f, 0.5f}};
    const engine::AudioClipPtr clip = ToneSynth::Render("two", notes);
    // The second note starts at 0.3 s and lasts 0.2 s, so the clip ends at 0.5 s.
    EXPECT_NEAR(clip->length, 0.5f, 1e-4f);
    EXPECT_FALSE(clip->Audible()) << "samples are made when the clip is first loaded";
    clip->LoadAudioData();
    ASSERT_TRUE(clip->Audible());
    EXPECT_EQ(clip->name, "two");
    EXPECT_EQ(clip->samples.size(), static_cast<std::size_t>(0.5 * ToneSynth::SampleRate));
    EXPECT_NEAR(clip->length, 0.5f, 1e-4f);
    // Silence between the notes, and each note starts and ends at rest (no click).
    const auto at = [](double seconds) { return static_cast<std::size_t>(seconds * ToneSynth::SampleRate); };
    // Starting one sample late keeps rounding at the first note's end out of the silent stretch.
    EXPECT_EQ(Peak(clip->samples, at(0.1) + 1, at(0.3)), 0.0f);
    EXPECT_LT(std::fabs(clip->samples.front()), 1e-3f);
    EXPECT_LT(std::fabs(clip->samples.back()), 1e-3f);

    EXPECT_NEAR(Loaded("bar", notes, 2.0f)->length, 2.0f, 1e-4f);
}

TEST(ToneSynthTest, EveryWaveReachesNearItsGainAndNeverPastIt) {
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Noise}) {
        SCOPED_TRACE(static_cast<int>(wave));
        const engine::AudioClipPtr clip = Loaded("w", {{0.0f, 0.5f, 220.0f, 0.4f, wave}});
        const float peak = Peak(clip->samples);
        EXPECT_LE(peak, 0.4f + 1e-3f);
        EXPECT_GT(peak, 0.3f);
    }
}

TEST(ToneSynthTest, PitchAndSlideGiveTheFrequencyHeard) {
    const int rate = ToneSynth::SampleRate;
    const engine::AudioClipPtr steady = Loaded("a", {{0.0f, 1.0f, 441.0f, 0.5f}});
    EXPECT_NEAR(RisingZeroCrossings(steady->samples, 0, steady->samples.size()), 441, 2);

    // An octave up over the note: the last tenth sounds at nearly twice the first tenth's pitch.
    const engine::AudioClipPtr slide = Loaded("s", {{0.0f, 1.0f, 441.0f, 0.5f, Waveform::Sine, 12.0f}});
    const int first = RisingZeroCrossings(slide->samples, 0, rate / 10);
    const int last = RisingZeroCrossings(slide->samples, rate * 9 / 10, rate);
    // The pitch doubles over the second, so the first tenth averages about 2^0.05 times the base
    // and the last about 2^0.95. Their ratio is 2^0.9, about 1.87.
    EXPECT_NEAR(static_cast<double>(last) / first, std::exp2(0.9), 0.1);
}

TEST(ToneSynthTest, OverlappingNotesAddUpAndAreHeldWithinOne) {
    const ToneNote loud{0.0f, 0.2f, 300.0f, 0.9f, Waveform::Square};
    const engine::AudioClipPtr clip = Loaded("loud", {loud, loud});
    // Two equal square waves would reach 0.9 + 0.9 = 1.8, so the peak is exactly the limit.
    EXPECT_FLOAT_EQ(Peak(clip->samples), 1.0f);
}

TEST(ToneSynthTest, TheSameNotesAlwaysGiveTheSameSamples) {
    const std::vector<ToneNote> notes{{0.0f, 0.1f, 100.0f, 0.3f, Waveform::Noise}, {0.05f, 0.1f, 500.0f, 0.3f}};
    // Two separate renders are compared sample by sample; the noise note is in the list because
    // its randomness has to repeat as well.
    EXPECT_EQ(Loaded("x", notes)->samples, Loaded("x", notes)->samples);
}

}  // namespace
