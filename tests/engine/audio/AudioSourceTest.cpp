/*
 * Checks when an audio source counts as playing and what it records of the sounds it was asked
 * for. Play() starts the source's own clip, and stepping frames runs it to its end unless it
 * loops, while one-shots are read back from the record.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/engine/audio/AudioClips.h"

namespace {

using testing_support::Clip;

class AudioSourceTest : public testing_support::EngineTest {
protected:
    AudioSourceTest() {
        AddScene("Main");
        LoadNow("Main");
        source = engine::GameObject::Create("Audio")->AddComponent<engine::AudioSource>();
    }
    engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRunsToTheClipsEndAndOneShotsOnlyRecord) {
    source->clip = Clip("music", 0.5f);
    source->SetVolume(2.0f);  // clamped
    source->Play();
    source->PlayOneShot(Clip("merge", 0.1f), 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(source->Played().size(), 2u);
    EXPECT_EQ(source->Played()[1].clipName, "merge");
    // With the source volume held at 1.0, the one-shot's scale of 0.5 comes through unchanged.
    EXPECT_FLOAT_EQ(source->Played()[1].volume, 0.5f);
    EXPECT_TRUE(source->Played()[1].oneShot);

    StepFrames(40);
    // Forty frames outlast the 0.5 s clip; the same forty do not end it once loop is set.
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    StepFrames(40);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(nullptr);
    // Two Play() calls and one one-shot make three; a null clip adds a log line but no entry.
    EXPECT_EQ(source->Played().size(), 3u);
    EXPECT_TRUE(LogContains("PlayOneShot without a clip"));
}

TEST_F(AudioSourceTest, AMutedSourceStillRecordsWhatItWouldPlay) {
    source->mute = true;
    source->PlayOneShot(Clip("Click", 0.1f), 0.25f);
    ASSERT_EQ(source->Played().size(), 1u);
    EXPECT_TRUE(source->Played()[0].muted);
}

}  // namespace
