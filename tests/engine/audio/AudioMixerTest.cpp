/*
 * Feeds hand-built frames to the mixer and checks the samples it writes, with no scene or sound
 * device. Apply() hands over sources and one-shots and starts or ends voices, and Mix() then moves
 * time on by the number of samples asked for. The clips hold one constant value, so an output
 * sample shows the gain directly. A volume change is spread over one mix, so tests mix once to
 * settle before they compare exact values. The last test leaves the mixer out and merges two
 * frames.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::AudioFrame;
using engine::AudioMixer;

// A thousand samples a second, so a sample is a millisecond.
constexpr int Rate = 1000;

// The length follows from the sample count: 50 samples at this rate last 0.05 s.
engine::AudioClipPtr Constant(float value, std::size_t count) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "constant";
    clip->sampleRate = Rate;
    clip->samples.assign(count, value);
    clip->length = static_cast<float>(count) / Rate;
    return clip;
}

class AudioMixerTest : public testing::Test {
protected:
    // The effects source (id 1) at full volume, settled, with no clip of its own.
    AudioMixerTest() {
        Apply({{1}}, {});
        // This mix uses up the volume ramp from silence, so that one-shots in the tests start at
        // full gain.
        Mix(10);
    }

    void Apply(std::vector<AudioFrame::Source> sources, std::vector<AudioFrame::OneShot> oneShots) {
        AudioFrame frame;
        frame.sources = std::move(sources);
        frame.oneShots = std::move(oneShots);
        mixer.Apply(frame);
    }
    std::vector<float> Mix(std::size_t count) {
        // Filled with -5, far outside the mixer's range, so a sample left unwritten or merely
        // added to would show.
        std::vector<float> out(count, -5.0f);
        mixer.Mix(out.data(), out.size());
        return out;
    }
    static AudioFrame::Source Music(float volume, bool mute = false, std::uint32_t plays = 1) {
        // The order is id, clip, volume, pitch, mute, loop, playing, plays. This source loops and
        // is playing whatever the arguments.
        return {2, music, volume, 1.0f, mute, true, true, plays};
    }

    AudioMixer mixer{Rate};
    static inline const engine::AudioClipPtr music = Constant(0.5f, 100);
};

TEST_F(AudioMixerTest, VolumeAndMuteMoveAcrossOneMixAndMutedMusicKeepsItsPlace) {
    Apply({{1}, Music(0.8f)}, {});
    std::vector<float> ramp = Mix(100);
    // The gain climbs by 0.8 / 100 a sample. Sample 0 has had one step and holds 0.004, sample 49
    // has had fifty and holds 0.2, and sample 99 reaches the full 0.4.
    EXPECT_NEAR(ramp[0], 0.5f * 0.8f / 100, 1e-5f);  // from silence, no click
    EXPECT_NEAR(ramp[49], 0.5f * 0.8f / 2, 1e-5f);
    EXPECT_NEAR(ramp[99], 0.4f, 1e-5f);
    EXPECT_EQ(Mix(250), std::vector<float>(250, 0.4f)) << "a loop goes on past its end";

    Apply({{1}, Music(0.8f, true)}, {});
    // Mute fades across one mix just as a volume change does, so the last sample is the first to
    // be silent.
    EXPECT_NEAR(Mix(100)[99], 0.0f, 1e-6f);
    EXPECT_EQ(Mix(100), std::vector<float>(100, 0.0f));
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "muted music still runs";

    Apply({{1}, Music(0.2f)}, {});
    Mix(100);
    EXPECT_EQ(Mix(50), std::vector<float>(50, 0.1f));
}

TEST_F(AudioMixerTest, AOneShotEndsWithItsClipAtTheSourceVolumeTimesItsScale) {
    Apply({{1, nullptr, 0.5f}}, {});
    // The volume falls from 1.0 to 0.5 during this mix; without it the ramp would reach into the
    // one-shot's first samples.
    Mix(10);
    Apply({{1, nullptr, 0.5f}}, {{1, Constant(1.0f, 50), 0.5f}});
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    const std::vector<float> out = Mix(100);
    // Volume 0.5 times scale 0.5 gives 0.25 for the clip's 50 samples, then silence, and the voice
    // is given up.
    EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 50), std::vector<float>(50, 0.25f));
    EXPECT_EQ(std::vector<float>(out.begin() + 50, out.end()), std::vector<float>(50, 0.0f));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(AudioMixerTest, PitchChangesHowLongAClipLasts) {
    Apply({{1, nullptr, 1.0f, 2.0f}}, {{1, Constant(1.0f, 50), 1.0f}});
    const std::vector<float> out = Mix(100);
    // At pitch 2 the clip's 50 samples are used up in 25 output samples, so index 24 is the last
    // with sound.
    EXPECT_EQ(out[24], 1.0f);
    EXPECT_EQ(out[25], 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(AudioMixerTest, AClipPlaysOnceUntilPlayCountsUpAndStopsWhenStopped) {
    AudioFrame::Source once{2, Constant(1.0f, 30), 1.0f, 1.0f, false, false, true, 1};
    Apply({{1}, once}, {});
    Mix(100);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    Apply({{1}, once}, {});  // still "playing" on the main thread for a moment
    // The play count is still 1, so the ended clip does not start again although playing is true.
    EXPECT_EQ(Mix(10), std::vector<float>(10, 0.0f));

    once.plays = 2;
    Apply({{1}, once}, {});
    EXPECT_EQ(Mix(10), std::vector<float>(10, 1.0f));
    once.playing = false;
    Apply({{1}, once}, {});
    EXPECT_EQ(Mix(10), std::vector<float>(10, 0.0f));
}

TEST_F(AudioMixerTest, AGoneSourceTakesItsSoundsWith) {
    Apply({{1}, Music(1.0f)}, {{1, Constant(1.0f, 500), 1.0f}, {2, Constant(1.0f, 500), 1.0f}});
    // Three voices: the looping music and a one-shot on each of the two sources.
    EXPECT_EQ(mixer.VoiceCount(), 3u);
    Apply({{1}}, {});
    // Source 2 is missing from this frame, which ends both the music and its one-shot and leaves
    // the one on source 1.
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    Apply({}, {{1, Constant(1.0f, 500), 1.0f}, {7, Constant(1.0f, 500), 1.0f}});
    // One-shots need their source in the same frame: source 1 has just gone and 7 was never there,
    // so neither starts.
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    EXPECT_EQ(Mix(10), std::vector<float>(10, 0.0f));
}

TEST_F(AudioMixerTest, SoundsAddUpWithinOneAndSilentOrExtraSoundsAreSkipped) {
    const engine::AudioClipPtr loud = Constant(0.8f, 100);
    Apply({{1}}, {{1, loud, 1.0f}, {1, loud, 1.0f}, {1, std::make_shared<engine::AudioClip>()}, {1, nullptr}});
    // The empty clip and the null one get no voice. The other two add up to 0.8 + 0.8 = 1.6, which
    // is held at 1.0.
    EXPECT_EQ(mixer.VoiceCount(), 2u);
    EXPECT_EQ(Mix(10), std::vector<float>(10, 1.0f));

    std::vector<AudioFrame::OneShot> many(AudioMixer::MaxVoices + 5, {1, loud, 0.01f});
    Apply({{1}}, many);
    // The two loud voices still have 90 samples to go, so the cap counts running voices together
    // with new ones.
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::MaxVoices);
}

TEST(AudioFrameTest, AFrameNotYetMixedTakesTheLaterStateAndKeepsEveryOneShotUpToTheCap) {
    const engine::AudioClipPtr clip = Constant(1.0f, 1);
    AudioFrame pending;
    pending.sources = {{1, nullptr, 1.0f}};
    pending.oneShots = {{1, clip}};
    AudioFrame later;
    later.sources = {{1, nullptr, 0.25f}};
    later.oneShots = {{1, clip}, {1, clip}};
    // The later sources replace the pending ones, while one-shots are joined, 1 + 2 = 3. Merging
    // also empties the later frame.
    pending.Merge(later);
    ASSERT_EQ(pending.sources.size(), 1u);
    EXPECT_EQ(pending.sources[0].volume, 0.25f);
    EXPECT_EQ(pending.oneShots.size(), 3u);
    EXPECT_TRUE(later.sources.empty() && later.oneShots.empty());

    later.oneShots.assign(AudioFrame::MaxOneShots, {1, clip});
    pending.Merge(later);
    // Three are held already, so a full batch would make MaxOneShots + 3; the surplus is dropped.
    EXPECT_EQ(pending.oneShots.size(), AudioFrame::MaxOneShots);
}

}  // namespace
