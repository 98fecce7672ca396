/*
 * Checks audio sources and the mixer through the state they expose: playing flags, play counts,
 * recorded one-shots, transitions and parameter values. Simulated frames of a chosen length move
 * playback on, so the end of a clip can be stated as a number of frames. The mixer test runs no
 * frames, since the effects it looks at show right after each call.
 */
#include <gtest/gtest.h>

#include "engine/assets/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace {

class AudioTest : public Testing::EngineTest {
protected:
    // The clip is set after the component was added, so tests that want playback call Play
    // themselves; without an argument the source has no clip.
    Ref<AudioSource> Source(const Ref<AudioClip>& clip = {}) {
        auto source = SceneObject::Create("source")->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
};

TEST_F(AudioTest, SourcesPlayForTheirClipsLengthOnUnscaledTime) {
    struct Case {
        const char* name;
        float timeScale, pitch;
        bool loop;
        int framesPlaying; // 0.25 s frames while it still plays
    };
    // The clip has 88200 samples at 44100 Hz, so it lasts 2 s or 8 frames of 0.25 s: it still
    // plays after 7 and has ended after the 8th. Half time scale changes nothing, as scaled time
    // would need 16 frames. Double pitch halves the length to 4 frames. Looping is watched for 40
    // frames, or 10 s, which is five passes.
    const Case cases[] = {
        {"plain", 1, 1, false, 7},
        {"half time scale", 0.5f, 1, false, 7},
        {"double pitch", 1, 2, false, 3},
        {"looping", 1, 1, true, 40},
    };
    for (const auto& c : cases) {
        Application::ResetForTests();
        Time::SetTimeScale(c.timeScale);
        auto source = Source(AudioClip::Create("roar", 88200, 1, 44100));
        source->SetPitch(c.pitch);
        source->SetLoop(c.loop);
        source->SetPlayOnAwake(false);
        source->Play();
        EXPECT_TRUE(source->isPlaying()) << c.name;
        Frames(c.framesPlaying, 0.25f);
        EXPECT_TRUE(source->isPlaying()) << c.name;
        if (!c.loop) {
            Frames(1, 0.25f);
            EXPECT_FALSE(source->isPlaying()) << c.name;
        }
        // The looping case has started over several times by now, and passes of a loop do not
        // count as plays.
        EXPECT_EQ(source->playCount(), 1) << c.name;
    }
}

TEST_F(AudioTest, OneShotsAreRecordedAndLeaveThePlayingClipAlone) {
    auto music = AudioClip::Create("music", 44100, 2, 44100);
    auto shot = AudioClip::Create("shot", 4410, 1, 44100);
    auto object = SceneObject::Create("authored");
    // Inactive while the clip is assigned, so that the first enable finds a clip to play.
    object->SetActive(false);
    auto source = object->AddComponent<AudioSource>();
    source->SetClip(music);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying()); // played at its first enable
    source->PlayOneShot(shot, 0.5f);
    source->PlayOneShot(shot);
    ASSERT_EQ(source->oneShots().size(), 2u);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 0.5f);
    EXPECT_FLOAT_EQ(source->oneShots()[1].volumeScale, 1);
    EXPECT_EQ(source->oneShots()[1].clip, shot);
    EXPECT_EQ(source->clip(), music);
    EXPECT_TRUE(source->isPlaying());

    // An empty clip is warned about and not recorded.
    source->PlayOneShot({});
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
    EXPECT_EQ(source->oneShots().size(), 2u);
}

TEST_F(AudioTest, PlayWithoutAClipDoesNothingAndSettingsAreClamped) {
    auto source = Source();
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 0);
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    // Pitch may be negative but stops at -3, while volume stops at 1.
    source->SetPitch(-7);
    EXPECT_FLOAT_EQ(source->pitch(), -3);

    source->SetClip(AudioClip::Create("c", 100, 1, 100));
    source->sceneObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // One warning in all, although two calls to Play were refused and two settings clamped.
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
}

TEST_F(AudioTest, ASourceDestroyedInEditModeLeavesThePlayback) {
    // Ten seconds of clip, and looping, so it cannot simply end during the frames below.
    auto source = Source(AudioClip::Create("wind", 441000, 1, 44100));
    source->SetLoop(true);
    source->Play();
    Application::SetIsPlaying(false); // no OnDisable reaches the source now
    Object::DestroyImmediate(source->sceneObject());
    // Frames run both in edit mode and after play mode returns: neither may touch the destroyed
    // source.
    Frames(3);
    Application::SetIsPlaying(true);
    Frames(3);
    EXPECT_FALSE(source);
}

TEST_F(AudioTest, TheMixerFindsGroupsAndSnapshotsAndRecordsTransitions) {
    auto mixer = Object::Create<AudioMixer>();
    mixer->AddGroup("Master");
    auto ui = mixer->AddGroup("Master/UI");
    // Its name begins with "UI", so it would turn up below if the search took partial names.
    mixer->AddGroup("Master/UIX");
    std::vector<Ref<AudioMixerSnapshot>> snapshots;
    for (const char* name : {"Base", "Preparation", "Stealth", "Rush"})
        snapshots.push_back(mixer->AddSnapshot(name));
    mixer->ExposeParameter("sfxVol");

    EXPECT_EQ(mixer->FindMatchingGroups("UI"), (std::vector<Ref<AudioMixerGroup>>{ui}));
    EXPECT_EQ(ui->audioMixer(), mixer);
    EXPECT_EQ(mixer->FindSnapshot("Stealth"), snapshots[2]);
    EXPECT_FALSE(mixer->FindSnapshot("Calm"));

    mixer->TransitionToSnapshots(snapshots, {1, 0, 0, 0}, 2);
    // A negative time is recorded as 0.
    snapshots[3]->TransitionTo(-1);
    ASSERT_EQ(mixer->transitions().size(), 2u);
    EXPECT_EQ(mixer->transitions()[0].snapshots, snapshots);
    EXPECT_EQ(mixer->transitions()[0].weights, (std::vector<float>{1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(mixer->transitions()[0].timeToReach, 2);
    EXPECT_FLOAT_EQ(mixer->transitions()[1].timeToReach, 0);
    EXPECT_THROW(mixer->TransitionToSnapshots(snapshots, {1, 0}, 1), ArgumentException);
    auto other = Object::Create<AudioMixer>();
    // Here the counts agree, but the snapshot belongs to another mixer; sharing the name "Base"
    // does not help.
    EXPECT_THROW(mixer->TransitionToSnapshots({other->AddSnapshot("Base")}, {1}, 1), ArgumentException);
    // The two refused calls left no record.
    EXPECT_EQ(mixer->transitions().size(), 2u);

    // A phase that blends every frame keeps only the newest transitions, oldest first.
    const std::size_t kept = AudioMixer::TransitionLog::kKept;
    // With the two from above, kept + 42 transitions are recorded, so 42 drop out: those two and
    // numbers 0 to 39. The oldest left is 40, the newest kept + 39. Each number doubles as weight
    // and time, which identifies the record.
    for (std::size_t i = 0; i < kept + 40; ++i)
        mixer->TransitionToSnapshots({snapshots[i % 4]}, {static_cast<float>(i)}, static_cast<float>(i));
    ASSERT_EQ(mixer->transitions().size(), kept);
    EXPECT_FLOAT_EQ(mixer->transitions()[0].timeToReach, 40);
    EXPECT_EQ(mixer->transitions()[0].snapshots, (std::vector<Ref<AudioMixerSnapshot>>{snapshots[40 % 4]}));
    EXPECT_FLOAT_EQ(mixer->transitions().at(kept - 1).timeToReach, static_cast<float>(kept + 39));
    EXPECT_EQ(mixer->transitions()[kept - 1].weights, (std::vector<float>{static_cast<float>(kept + 39)}));
    EXPECT_THROW(mixer->transitions().at(kept), ArgumentOutOfRangeException);

    // Starts at a value that no call sets, so a successful GetFloat is seen to write it.
    float value = 5;
    EXPECT_TRUE(mixer->SetFloat("sfxVol", -80));
    EXPECT_TRUE(mixer->GetFloat("sfxVol", value));
    EXPECT_FLOAT_EQ(value, -80);
    // Only exposed names can be set or read; others return false.
    EXPECT_FALSE(mixer->SetFloat("voiceVol", 0));
    EXPECT_FALSE(mixer->GetFloat("voiceVol", value));
    // Clearing drops the override, not the exposure, so the next read still succeeds.
    EXPECT_TRUE(mixer->ClearFloat("sfxVol"));
    EXPECT_TRUE(mixer->GetFloat("sfxVol", value));
    EXPECT_FLOAT_EQ(value, 0); // back to the authored level
}

} // namespace
