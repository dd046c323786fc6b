/*
 * Drives AudioManager in a small scene with one effects source and one music source, and reads the
 * outcome from what those sources recorded: sounds played, mute flags and volume. Time moves only
 * when a test advances it, so the periods and fades can be checked at chosen moments. Restart
 * builds a new runtime over the same data folder, which shows what was really stored. The
 * fixture's pointers are then set again, so pointers copied before a restart must not be used
 * after it.
 */
#include "game/screens/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/ProgramLists.h"
#include "engine/random/Random.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveWriter.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"
#include "support/engine/audio/AudioClips.h"

namespace {

using engine::PlayerPrefs;
using testing_support::Clip;

// Below full volume on purpose: a fade that came back to 1 instead of the volume it started from
// would fail the tests.
constexpr float MusicVolume = 0.8f;

class AudioManagerTest : public testing_support::EngineTest {
protected:
    AudioManagerTest() { StartGame(); }

    // A process start over the same data folder: a new runtime and a new game scene.
    void Restart() {
        // Waits for pending saves to be written, so the new runtime reads the finished data.
        engine::SaveWriter::Drain();
        restarted = std::make_unique<engine::Runtime>();
        // Log sink, log capture and type registry are set up again for the new runtime before the
        // scene is loaded.
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
        engine::UseTypeRegistry(app::ProgramTypes());
        StartGame();
    }

    // Clip names in the order they were played. Sounds played while muted are listed too.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const engine::PlayedSound& sound : effects->Played()) names.push_back(sound.clipName);
        return names;
    }

    testing_support::TemporaryFolder folder;
    std::unique_ptr<engine::Runtime> restarted;
    AudioManager* audio = nullptr;
    engine::AudioSource* effects = nullptr;
    engine::AudioSource* music = nullptr;

private:
    void StartGame() {
        // Set before the scene loads, so stored mutes are looked up in this test's own folder.
        engine::DataFolders::SetPersistent(folder.Path());
        AddScene("Game", [this](engine::Scene&) {
            engine::GameObject* object = engine::GameObject::Create("Audio");
            effects = object->AddComponent<engine::AudioSource>();
            music = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
            music->SetVolume(MusicVolume);
            audio = object->AddComponent<AudioManager>();
            audio->audioSource = effects;
            audio->musicSource = music;
            // The second "Click" shows which pair wins when a key is repeated, and "silent" covers
            // a known key without clips.
            audio->keySoundPairs = {{"Click", {Clip("click")}},
                                    {"merge", {Clip("merge1"), Clip("merge2"), Clip("merge3")}},
                                    {"Click", {Clip("second click")}},
                                    {"silent", {}}};
        });
        LoadNow("Game");
    }
};

// ---- Effects

TEST_F(AudioManagerTest, EachKeySoundsAtMostOncePerPeriod) {
    // Click plays at 0 s and is refused at 0.1 s and 0.2 s, while merge plays at 0.1 s, which
    // makes two sounds. At 0.55 s the period is over and Click plays again.
    AudioManager::Play("Click", 1.0f);
    AdvanceSeconds(0.1);
    AudioManager::Play("Click", 1.0f);
    AudioManager::Play("merge", 1.0f);  // another key has its own period
    AdvanceSeconds(0.1);
    AudioManager::Play("Click", 1.0f);
    EXPECT_EQ(Played().size(), 2u);

    AdvanceSeconds(0.35);
    AudioManager::Play("Click", 0.5f);
    ASSERT_EQ(Played().size(), 3u);
    EXPECT_EQ(Played().back(), "click");  // the first pair of a key wins
    EXPECT_FLOAT_EQ(effects->Played().back().volume, 0.5f);
}

TEST_F(AudioManagerTest, AKeyWithSeveralClipsPlaysARandomOne) {
    // The queued numbers are used as clip indexes: 2 picks merge3, then 0 picks merge1. The half
    // second between the calls lets the key's period run out.
    engine::Random::QueueInts({2, 0});
    audio->PlayClipSimple("merge");
    AdvanceSeconds(0.5);
    audio->PlayClipSimple("merge");
    EXPECT_EQ(Played(), (std::vector<std::string>{"merge3", "merge1"}));
}

TEST_F(AudioManagerTest, MutedEffectsStillCountAsPlayed) {
    // The second call falls in the period the first one began, so a muted sound uses up its key's
    // period just as an audible one does.
    audio->SetMuted(true);
    audio->PlayClip("Click", 1.0f);
    audio->PlayClip("Click", 1.0f);
    ASSERT_EQ(effects->Played().size(), 1u);
    EXPECT_TRUE(effects->Played()[0].muted);
}

TEST_F(AudioManagerTest, UnknownKeysAndMissingSourcesAreIgnored) {
    audio->PlayClip("nothing", 1.0f);
    audio->audioSource = nullptr;
    audio->PlayClip("Click", 1.0f);
    // The source is put back so that the next call is stopped by the missing clips and not by the
    // missing source.
    audio->audioSource = effects;
    audio->PlayClip("silent", 1.0f);
    EXPECT_TRUE(effects->Played().empty());
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_TRUE(LogContains("AudioManager: the sound key 'silent' has no clips"));

    engine::Destroy(audio->GetGameObject());
    // The destroyed object goes away during the frame. After that the static calls have no
    // instance and must simply return.
    Step();
    AudioManager::Play("Click", 1.0f);
    AudioManager::Fade(1.0f);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

// ---- Mutes

TEST_F(AudioManagerTest, MutesStartOffAndWriteNothingUntilChosen) {
    EXPECT_FALSE(audio->Muted());
    EXPECT_FALSE(audio->MusicMuted());
    EXPECT_FALSE(PlayerPrefs::HasKey("muted"));
    EXPECT_FALSE(PlayerPrefs::HasKey("musicMuted"));
}

TEST_F(AudioManagerTest, MutesAreStoredAtOnceAndComeBackAfterARestart) {
    audio->SetMuted(true);
    audio->SetMusicMuted(true);
    audio->SetMusicMuted(false);
    EXPECT_TRUE(effects->mute);
    EXPECT_FALSE(music->mute);
    Restart();

    EXPECT_TRUE(audio->Muted());
    EXPECT_FALSE(audio->MusicMuted());
    EXPECT_TRUE(effects->mute);
    EXPECT_EQ(PlayerPrefs::GetInt("muted", -1), 1);
    // Turning the mute off stores a 0 instead of removing the key; a missing key would give the
    // default of -1.
    EXPECT_EQ(PlayerPrefs::GetInt("musicMuted", -1), 0);
}

TEST_F(AudioManagerTest, TempMuteGivesBackThePlayersOwnChoices) {
    // Only the music is muted by choice. TempMute silences both sources without storing anything,
    // and lifting it returns each source to its own choice, so the music stays muted.
    audio->SetMusicMuted(true);
    audio->TempMute(true);
    EXPECT_TRUE(effects->mute);
    EXPECT_TRUE(music->mute);
    audio->TempMute(false);
    EXPECT_FALSE(effects->mute);
    EXPECT_TRUE(music->mute);
    EXPECT_FALSE(audio->Muted());
    EXPECT_FALSE(PlayerPrefs::HasKey("muted"));
    EXPECT_EQ(PlayerPrefs::GetInt("musicMuted"), 1);
}

TEST_F(AudioManagerTest, IsolatedEffectsGetTheirOwnMuteBack) {
    // The flag is set directly on the source to show that IsolateSFX remembers what it finds
    // there. The first round starts muted and the second unmuted, so a fixed value given back
    // would fail one of them.
    effects->mute = true;
    audio->IsolateSFX();
    audio->ReEnableSFX();
    EXPECT_TRUE(effects->mute);
    effects->mute = false;
    audio->IsolateSFX();
    EXPECT_TRUE(effects->mute);
    audio->ReEnableSFX();
    EXPECT_FALSE(effects->mute);
}

// ---- Music

TEST_F(AudioManagerTest, ADipGoesSilentHoldsAndComesBack) {
    // The dip takes 0.25 s down, holds for 1.5 s and rises for 1 s. The hold therefore ends at
    // 1.75 s, the rise is half done at 2.25 s, and the full volume is back by 2.75 s.
    AudioManager::Fade(1.5f);
    AdvanceSeconds(0.1);
    EXPECT_LT(music->Volume(), MusicVolume);
    EXPECT_GT(music->Volume(), 0.0f);
    AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    AdvanceSeconds(1.4);  // 1.7 s in: still within the hold
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    AdvanceSeconds(0.55);  // half way up
    EXPECT_NEAR(music->Volume(), MusicVolume * 0.5f, 0.05f);
    AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(music->Volume(), MusicVolume);
    EXPECT_EQ(audio->RunningCoroutineCount(), 1u);  // only the period routine is left
}

TEST_F(AudioManagerTest, OverlappingDipsRestoreTheVolumeFromBeforeTheFirst) {
    // The first dip holds until 0.75 s and is back up at 1.75 s. The second starts at 0.1 s, holds
    // until 1.35 s and is back up at 2.35 s. At 1.1 s the lower of the two must win, and the final
    // volume must not be one sampled halfway down.
    audio->BriefFade(0.5f);
    AdvanceSeconds(0.1);
    audio->BriefFade(1.0f);  // starts while the first is going down
    AdvanceSeconds(1.0);     // the first is coming back up, the second still holds
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    AdvanceSeconds(2.0);
    EXPECT_FLOAT_EQ(music->Volume(), MusicVolume);

    audio->BriefFade(0.2f);
    AdvanceSeconds(0.8);  // the first is half way back up
    const float halfWay = music->Volume();
    audio->BriefFade(0.2f);
    Step();  // no jump: the music goes on at the first dip's pace until the second is lower
    // The bound allows twice one frame's share of a one-second rise, so normal recovery passes and
    // a jump back to full volume does not.
    EXPECT_LE(music->Volume(), halfWay + MusicVolume * 2 * kFrame + 1e-6f);
    AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    AdvanceSeconds(3.0);
    EXPECT_FLOAT_EQ(music->Volume(), MusicVolume);
}

TEST_F(AudioManagerTest, ADipStoppedWithItsObjectLeavesNoHoldBehind) {
    audio->BriefFade(1.0f);
    AdvanceSeconds(0.5);
    // At 0.5 s the dip is in its hold. Deactivating the object stops its coroutines, so the volume
    // has to come back at once, with no further frame to do it in.
    audio->GetGameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(music->Volume(), MusicVolume);
}

TEST_F(AudioManagerTest, FadeMusicFadesOutForGood) {
    // The volume falls evenly over one second. The last check, a second after silence, tells this
    // from a dip, which would be rising by then.
    audio->FadeMusic();
    AdvanceSeconds(0.5);
    EXPECT_NEAR(music->Volume(), MusicVolume * 0.5f, 0.05f);
    AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    AdvanceSeconds(1.0);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
}

TEST_F(AudioManagerTest, WithoutMusicTheMusicCallsDoNothing) {
    audio->musicSource = nullptr;
    audio->BriefFade(1.0f);
    audio->FadeMusic();
    // The one coroutine is the period routine, so neither call started a fade.
    EXPECT_EQ(audio->RunningCoroutineCount(), 1u);
}

}  // namespace
