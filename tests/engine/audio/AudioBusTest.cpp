/*
 * Checks what the audio bus hands over when a frame is taken: the state of the live sources, and
 * the one-shots played since the take before. The fixture makes two sources, starts the looping
 * music and steps once before a test takes its first frame. Taking empties the pending one-shots,
 * so the order of plays and takes in a test decides what it sees.
 */
#include "engine/audio/AudioBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

class AudioBusTest : public testing_support::EngineTest {
protected:
    AudioBusTest() {
        AddScene("Main");
        LoadNow("Main");
        effects = engine::GameObject::Create("Effects")->AddComponent<engine::AudioSource>();
        music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
        music->clip = clip;
        music->loop = true;
        music->Play();
        Step();
    }

    // Taking has side effects: the first take makes the bus start keeping one-shots, and later
    // takes hand them over for good.
    engine::AudioFrame Take() {
        engine::AudioFrame frame;
        engine::AudioBus::TakeFrame(frame);
        return frame;
    }

    const engine::AudioClipPtr clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"tone", 1.0f});
    engine::AudioSource* effects = nullptr;
    engine::AudioSource* music = nullptr;
};

TEST_F(AudioBusTest, OneShotsAreKeptOnlyOnceSomeoneListensAndAreHandedOverOnce) {
    effects->PlayOneShot(clip, 0.5f);  // nobody has taken a frame yet: a player without sound
    engine::AudioFrame first = Take();
    EXPECT_TRUE(first.oneShots.empty());
    // Both sources are listed, even effects, which has no clip of its own and was never started.
    ASSERT_EQ(first.sources.size(), 2u);

    effects->PlayOneShot(clip, 0.5f);
    engine::AudioFrame second = Take();
    ASSERT_EQ(second.oneShots.size(), 1u);
    EXPECT_EQ(second.oneShots[0].source, effects->BusId());
    EXPECT_EQ(second.oneShots[0].scale, 0.5f);
    EXPECT_TRUE(Take().oneShots.empty());
}

TEST_F(AudioBusTest, ASourceIsHandedOverAsItIsWhileEnabledAndActive) {
    music->SetVolume(0.3f);
    music->mute = true;
    engine::AudioFrame frame = Take();
    const auto found =
        std::find_if(frame.sources.begin(), frame.sources.end(),
                     [&](const engine::AudioFrame::Source& source) { return source.id == music->BusId(); });
    ASSERT_NE(found, frame.sources.end());
    EXPECT_EQ(found->clip, clip);
    EXPECT_EQ(found->volume, 0.3f);
    EXPECT_TRUE(found->mute && found->loop && found->playing);
    // The fixture's single Play() gives 1. The count tells a restart from a clip that simply runs
    // on, since playing is true in both cases.
    EXPECT_EQ(found->plays, 1u);
    music->Play();
    EXPECT_EQ(music->Plays(), 2u) << "playing again starts the clip again";

    music->SetEnabled(false);
    // Disabling music leaves effects alone in the frame; destroying the effects object and
    // stepping once then empties the list.
    EXPECT_EQ(Take().sources.size(), 1u);
    engine::Destroy(effects->GetGameObject());
    Step();
    EXPECT_TRUE(Take().sources.empty());
}

}  // namespace
