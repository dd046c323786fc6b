// What the game scene's sound would put out, through the mixer a sound output uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ToneSynth.h"
#include "game/screens/AudioManager.h"
#include "support/game/scene/GameSceneTest.h"

namespace {

constexpr int Rate = engine::ToneSynth::SampleRate;

class GameSceneSoundTest : public testing_support::GameSceneTest {
protected:
    // Runs frames for `seconds`, mixing what each asks for as the window's output would, and
    // gives the loudest sample heard.
    float LoudestOver(double seconds) {
        float loudest = 0.0f;
        std::vector<float> out(static_cast<std::size_t>(std::lround(Rate * kFrame)));
        for (double t = 0.0; t < seconds; t += kFrame) {
            Step();
            engine::AudioBus::TakeFrame(frame);
            mixer.Apply(frame);
            mixer.Mix(out.data(), out.size());
            for (float sample : out) loudest = std::max(loudest, std::fabs(sample));
        }
        return loudest;
    }
    static AudioManager& Audio() { return *AudioManager::Instance(); }
    static float LoopSeconds() { return Audio().musicSource->clip->length; }

    engine::AudioFrame frame;
    engine::AudioMixer mixer{Rate};
};

TEST_F(GameSceneSoundTest, EveryKeyTheGamePlaysSoundsAndTheMusicLoopsFromTheStart) {
    EXPECT_TRUE(Audio().musicSource->clip->samples.empty()) << "nothing is rendered until a front end listens";
    for (const KeySoundPair& pair : Audio().keySoundPairs) {
        ASSERT_EQ(pair.ClipCount(), 1) << pair.key;
        pair.clips[0]->LoadAudioData();
        EXPECT_TRUE(pair.clips[0]->Audible()) << pair.key;
        EXPECT_LT(pair.clips[0]->length, 1.0f) << pair.key << " is a short sound";
    }
    const engine::AudioSource& music = *Audio().musicSource;
    EXPECT_TRUE(music.IsPlaying() && music.loop);
    EXPECT_GT(LoudestOver(LoopSeconds() + 1.0), 0.02f);
    EXPECT_TRUE(music.clip->Audible());
    EXPECT_FALSE(LogContains("Sound:"));
    EXPECT_FALSE(LogContains("Sounds.json"));
}

// The board plays its own sounds meanwhile (spawns, income), so silence is asked of both mutes.
TEST_F(GameSceneSoundTest, TheTwoMutesSilenceWhatTheyCoverAndOnlyThat) {
    Audio().SetMuted(true);
    Audio().SetMusicMuted(true);
    LoudestOver(0.1);
    AudioManager::Play("merge", 0.5f);
    EXPECT_EQ(LoudestOver(1.0), 0.0f);

    Audio().SetMuted(false);
    AudioManager::Play("merge", 0.5f);
    EXPECT_GT(LoudestOver(0.3), 0.05f);
}

TEST_F(GameSceneSoundTest, ADipSilencesTheMusicAndGivesItsLoudnessBack) {
    Audio().SetMuted(true);  // the music alone
    const float before = LoudestOver(LoopSeconds());
    AudioManager::Fade(1.5f);
    LoudestOver(0.3);  // down in a quarter of a second
    EXPECT_LT(LoudestOver(1.1), 1e-4f);
    LoudestOver(1.5);  // back up in a second
    EXPECT_NEAR(LoudestOver(LoopSeconds()), before, before * 0.01f);
}

}  // namespace
