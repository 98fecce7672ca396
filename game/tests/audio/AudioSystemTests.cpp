/*
 * Drives AudioSystem through a test context whose templates, mixer and clips are built in code, so
 * load order, fades and mixer values can be checked frame by frame. The fixture creates the
 * context but leaves Init to each test, which lets a test set delays, failures or mute flags
 * beforehand. Faked settings supply the mute state, and the engine's mixer and sources record
 * transitions, plays, stops and one-shots for the assertions. AudioFacade is checked first against
 * a recorder and then, with the project's authored assets, against a real AudioSystem.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Resources.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"
#include "game/audio/AudioFacade.h"
#include "game/audio/AudioSystem.h"
#include "game/audio/GlobalAudioContent.h"
#include "game/audio/SimpleAudioEvent.h"
#include "game/audio/UISounds.h"
#include "game/context/ISettingsSystem.h"
#include "game/context/TemplateSystem.h"
#include "game/tests/ContextFixtures.h"

using namespace Engine;
using Tarsk::Architecture::SO::SimpleAudioEvent;
using Tarsk::Code::Audio::AmbientAudio;
using Tarsk::Systems::AudioSystem;
using Snapshot = Tarsk::Systems::AudioSystem::SnapshotName;

namespace {

// Tests flip the two flags directly. The fake notifies nobody, so a change reaches the mixer only
// when AudioSystem next applies the mute settings.
class FakeSettings : public Tarsk::Systems::ISettingsSystem {
public:
    bool audioMuted = false;
    bool musicMuted = false;
    // Gives an empty pointer, so code run in these tests can't rely on a player settings model.
    std::shared_ptr<Tarsk::Model::IPlayerSettingsModel> PlayerSettings() const override { return {}; }
    void Save() override {}
    void ToggleAudio() override { audioMuted = !audioMuted; }
    void ToggleMusic() override { musicMuted = !musicMuted; }
    bool GetIsAudioMuted() const override { return audioMuted; }
    bool GetIsMusicMuted() const override { return musicMuted; }
};

// Builds a looping source whose volume is the full level that fades work towards: 0.8 for the
// ambient template, which is the factor in the volume checks below.
Ref<SceneObject> SourceObject(const std::string& name, float volume) {
    auto root = SceneObject::Create(name);
    auto source = root->AddComponent<AudioSource>();
    source->SetVolume(volume);
    source->SetLoop(true);
    return root;
}

class AudioSystemTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Each factory logs its name when the template is built, not when it is instanced. The
        // ambient template therefore appears once in the log although two sources are made from
        // it.
        Assets::RegisterTemplate("global_ui_audio", [this] {
            built.push_back("global_ui_audio");
            return SourceObject("UiAudio", 1);
        });
        Assets::RegisterTemplate("global_ambient_audio", [this] {
            built.push_back("global_ambient_audio");
            return SourceObject("AmbientAudio", 0.8f);
        });
        Assets::RegisterAsset("GlobalAudioMixer", [this]() -> Ref<Object> {
            built.push_back("GlobalAudioMixer");
            auto m = Object::Create<AudioMixer>();
            m->AddGroup("Master");
            m->AddGroup("Master/UI");
            // The order fixes the index of each snapshot in the weight lists: Base is 0,
            // Preparation 1, Stealth 2 and Rush 3. Reordering the names would break the checks
            // that compare whole weight vectors.
            for (const char* name : {"Base", "Preparation", "Stealth", "Rush"})
                m->AddSnapshot(name);
            // Both parameters start at -3, a value that neither mute state produces, so reading 0
            // or -80 later proves that AudioSystem wrote it.
            m->ExposeParameter("sfxVol", -3);
            m->ExposeParameter("musicVol", -3);
            return m;
        });
        settings = Object::Create<Project::Settings::GameSettings>();
        settings->mainScreenClip = AudioClip::Create("main", 44100, 1, 44100);
        settings->miniGameClip = AudioClip::Create("hunt", 44100, 1, 44100);
        settings->rewardScreenClip = AudioClip::Create("reward", 44100, 1, 44100);
        audio = std::make_shared<AudioSystem>(*settings);
        // Set before Create. The tests reach the same system through the audio member, so they
        // need no lookup in the context.
        context->addSystems = [this](Tarsk::Testing::TestContext& c) {
            c.Add<Tarsk::Systems::TemplateSystem>(std::make_shared<Tarsk::Systems::TemplateSystem>());
            c.Add<Tarsk::Systems::ISettingsSystem>(fakeSettings);
            c.Add<Tarsk::Systems::IAudioSystem>(audio);
        };
        context->Create(nullptr);
    }
    // Runs no frames of its own between Init and Result, so it suits tests that leave the assets
    // undelayed. Result rethrows the error if Init failed.
    void SetUpAudio() { context->Init().Result(); }
    // The result starts at 0, which is also the level of an unmuted parameter. The check on
    // GetFloat is what tells an unknown name from an unmuted one.
    static float Param(const Ref<AudioMixer>& mixer, const std::string& name) {
        float value = 0;
        EXPECT_TRUE(mixer->GetFloat(name, value));
        return value;
    }

    // Names of the templates and assets in the order their factories ran.
    std::vector<std::string> built;
    Ref<Project::Settings::GameSettings> settings;
    std::shared_ptr<FakeSettings> fakeSettings = std::make_shared<FakeSettings>();
    std::shared_ptr<AudioSystem> audio;
    // Declared last and so released first, while the settings and the audio system that its hook
    // refers to still exist.
    std::shared_ptr<Tarsk::Testing::TestContext> context = std::make_shared<Tarsk::Testing::TestContext>();
};

TEST_F(AudioSystemTest, SetUpLoadsInSequenceRoutesAndMutesWithoutATransition) {
    // Holding back the interface source makes the order visible: whatever happens before it
    // arrives was not waiting for it.
    Assets::SetDelayFrames("global_ui_audio", 2);
    fakeSettings->musicMuted = true;
    Task<> init = context->Init();
    EXPECT_EQ(built, (std::vector<std::string>{"global_ambient_audio"})); // the warm-up, not awaited
    Frames(1);
    // The ambient template is already built, but no instance exists until the interface source is
    // there, so the warm-up alone creates no objects.
    EXPECT_EQ(Assets::Stats("global_ambient_audio").instances, 0); // still waiting for the interface source
    Frames(3);
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(built,
              (std::vector<std::string>{"global_ambient_audio", "global_ui_audio", "GlobalAudioMixer"}));
    // Two instances come from the single build logged above. The second is told apart by the
    // suffix -2 on its object's name.
    EXPECT_EQ(Assets::Stats("global_ambient_audio").instances, 2);

    EXPECT_EQ(audio->AmbientAudioSource()->sceneObject()->name(), "AmbientAudio(Clone)");
    EXPECT_EQ(audio->AmbientAudioSource2()->sceneObject()->name(), "AmbientAudio(Clone)-2");
    EXPECT_EQ(audio->UiAudioSource()->outputAudioMixerGroup()->name(), "UI");
    // Only Base carries weight after set-up, and the empty transition list below shows that this
    // starting state was not reached by a transition.
    EXPECT_EQ(audio->Weights(), (std::vector<float>{1, 0, 0, 0}));
    EXPECT_EQ(Param(audio->Mixer(), "sfxVol"), 0);
    // Music was muted before Init, so it sits at -80 while the effects parameter is at 0. The two
    // mutes act independently.
    EXPECT_EQ(Param(audio->Mixer(), "musicVol"), -80);
    EXPECT_TRUE(audio->Mixer()->transitions().empty());
    // The second source starts silent because it is the incoming one of the first cross-fade.
    EXPECT_EQ(audio->AmbientAudioSource2()->volume(), 0);

    // Loading another scene must not destroy the three sources. A Ref to a destroyed object tests
    // as false, so the last check would fail if they belonged to the old scene.
    Assets::RegisterScene("next", [] {});
    Assets::LoadSceneAsync("next");
    Frames(2);
    EXPECT_TRUE(audio->UiAudioSource() && audio->AmbientAudioSource() && audio->AmbientAudioSource2());
}

TEST_F(AudioSystemTest, CallsBeforeSetUpAreNullReferencesThatTouchNothing) {
    // The context has been created but Init has not run, so each call must throw before it changes
    // any state that a later call depends on.
    EXPECT_THROW(audio->ApplyMuteSettings(), NullReferenceException);
    EXPECT_THROW(audio->PlayAmbient(AmbientAudio::MainScreen), NullReferenceException);
    EXPECT_THROW(audio->SetWeight(Snapshot::Base, 1), NullReferenceException);
    EXPECT_THROW(audio->Reset(), NullReferenceException);
    EXPECT_THROW(audio->Transition(1), NullReferenceException);
    EXPECT_THROW(audio->PlayOneShot(Object::Create<SimpleAudioEvent>()), NullReferenceException);
    SetUpAudio();
    // The failed request did not become the current track.
    audio->PlayAmbient(AmbientAudio::MainScreen);
    // A repeated request for the current track is ignored. Had the call that threw stored
    // MainScreen as current, this second request would have been skipped and the source would stay
    // silent.
    EXPECT_TRUE(audio->AmbientAudioSource2()->isPlaying());
    // The four snapshots are numbered 0 to 3, so 4 and -1 are the nearest values outside each end.
    // They are tried after set-up, since before it the null reference would come first.
    EXPECT_THROW(audio->SetWeight(static_cast<Snapshot>(4), 1), ArgumentOutOfRangeException);
    EXPECT_THROW(audio->SetWeight(static_cast<Snapshot>(-1), 1), ArgumentOutOfRangeException);
}

TEST_F(AudioSystemTest, AmbientTracksCrossFadeOncePerChange) {
    SetUpAudio();
    Ref<AudioSource> first = audio->AmbientAudioSource();
    Ref<AudioSource> second = audio->AmbientAudioSource2();
    audio->PlayAmbient(AmbientAudio::MainScreen);
    // The repeat neither restarts the clip nor swaps the sources, hence a play count of 1.
    audio->PlayAmbient(AmbientAudio::MainScreen);
    EXPECT_EQ(second->playCount(), 1);
    EXPECT_EQ(second->clip(), settings->mainScreenClip);

    // A quarter of the one-second blend. Out-quad gives 1 - 0.75 * 0.75 = 0.4375, so the outgoing
    // source is at 0.8 * 0.5625 = 0.45. Out-cubic gives 1 - 0.421875 = 0.578125, so the incoming
    // one is at 0.4625.
    Frames(1, 0.25f);
    // Out: the default ease (out-quad) from full volume; in: out-cubic from silence.
    EXPECT_NEAR(first->volume(), 0.8f * (1 - (1 - 0.5625f)), 1e-4f);
    EXPECT_NEAR(second->volume(), 0.8f * (1 - 0.75f * 0.75f * 0.75f), 1e-4f);
    // Three more quarters complete the second, leaving the outgoing source silent and the incoming
    // one at its own full volume of 0.8.
    Frames(3, 0.25f);
    EXPECT_NEAR(first->volume(), 0, 1e-6f);
    EXPECT_NEAR(second->volume(), 0.8f, 1e-6f);

    // None has no clip, so the call only warns. The playing source is neither faded nor stopped,
    // which the two frames after it confirm.
    audio->PlayAmbient(AmbientAudio::None);
    EXPECT_TRUE(log.Contains(LogType::Warning, "AudioSystem.PlayAmbient: there is no AudioClip for None!"));
    Frames(2, 0.25f);
    EXPECT_TRUE(second->isPlaying());

    audio->PlayAmbient(AmbientAudio::MiniGame);
    // Read after the switch, so a stop made by PlayAmbient itself would not be counted. The one
    // extra stop belongs to the end of the fade-out.
    const int stopsBefore = second->stopCount();
    // 1.25 seconds run past the blend. The sources have now traded roles: the first plays the new
    // clip and the second has been stopped.
    Frames(5, 0.25f);
    EXPECT_FALSE(second->isPlaying());
    EXPECT_EQ(second->stopCount(), stopsBefore + 1);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(first->clip(), settings->miniGameClip);
}

TEST_F(AudioSystemTest, ASecondSwitchWithinAFadeRestartsBothFromTheirEnds) {
    SetUpAudio();
    Ref<AudioSource> first = audio->AmbientAudioSource();
    Ref<AudioSource> second = audio->AmbientAudioSource2();
    // Gives the first source something to play, so that its interrupted fade-out has a running
    // source to leave alone or stop.
    first->SetClip(settings->rewardScreenClip);
    first->Play();
    audio->PlayAmbient(AmbientAudio::MainScreen);
    // Halfway through the blend the incoming source has reached 0.8 * 0.875 = 0.7 and the outgoing
    // one has fallen to 0.8 * 0.25 = 0.2. Neither level may serve as a starting point for the next
    // fade.
    Frames(2, 0.25f);
    const int firstStops = first->stopCount();
    audio->PlayAmbient(AmbientAudio::MiniGame);
    // After a quarter of the new blend the second source is at 0.8 * 0.5625 = 0.45. A fade
    // continuing from 0.7 would give about 0.39 instead.
    Frames(1, 0.25f);
    // The incoming source of the first fade now fades out from full volume ...
    EXPECT_NEAR(second->volume(), 0.8f * (1 - 0.4375f), 1e-4f);
    // ... and the other restarts from silence with the new clip.
    EXPECT_EQ(first->clip(), settings->miniGameClip);
    // Rises from 0 to 0.4625, not onwards from the 0.2 that the first fade had left.
    EXPECT_NEAR(first->volume(), 0.8f * (1 - 0.75f * 0.75f * 0.75f), 1e-4f);
    // The killed fade-out never stopped its source.
    EXPECT_EQ(first->stopCount(), firstStops);
    EXPECT_TRUE(first->isPlaying());
    // Brings the second fade to 1.25 seconds, so its own fade-out ends and stops the source,
    // unlike the one that was cut short.
    Frames(4, 0.25f);
    EXPECT_FALSE(second->isPlaying());
    EXPECT_NEAR(first->volume(), 0.8f, 1e-6f);
}

TEST_F(AudioSystemTest, TransitionsKeepTheMuteAndAsyncOnesApplyItAgainAfterTheWait) {
    SetUpAudio();
    fakeSettings->audioMuted = true;
    // Reset clears the weights before Base is set again, and the calls chain because each returns
    // the system. The mute applies at once: the next line already reads -80.
    audio->Reset().SetWeight(Snapshot::Base, 1).Transition(2);
    EXPECT_EQ(Param(audio->Mixer(), "sfxVol"), -80);
    ASSERT_EQ(audio->Mixer()->transitions().size(), 1u);
    // A reference into the recorded list, read only before the next transition is added, since
    // growth could move the elements.
    const AudioMixer::Transition& t = audio->Mixer()->transitions()[0];
    EXPECT_EQ(t.weights, (std::vector<float>{1, 0, 0, 0}));
    EXPECT_EQ(t.timeToReach, 2);
    // Snapshots are passed in the same order as their weights, so index 2 is Stealth in both
    // lists.
    EXPECT_EQ(t.snapshots[2], audio->Mixer()->FindSnapshot("Stealth"));

    fakeSettings->audioMuted = false;
    // Reset has dropped the weight of Base, and 0.5 is passed on as given, not scaled up to a sum
    // of 1.
    Task<> async = audio->Reset().SetWeight(Snapshot::Rush, 0.5f).AsyncTransition(1);
    EXPECT_EQ(audio->Mixer()->transitions().back().weights, (std::vector<float>{0, 0, 0, 0.5f}));
    // The old mute level stays during the wait even though the setting has changed. The new one
    // shows only once the task has completed.
    EXPECT_EQ(Param(audio->Mixer(), "sfxVol"), -80);
    // 0.75 of the 1 second has passed, so the task must still be pending. Two more frames reach
    // 1.25.
    Frames(3, 0.25f);
    EXPECT_FALSE(async.IsCompleted());
    Frames(2, 0.25f);
    EXPECT_TRUE(async.IsCompletedSuccessfully());
    EXPECT_EQ(Param(audio->Mixer(), "sfxVol"), 0);
}

TEST_F(AudioSystemTest, AFailedLoadFailsSetUpAndReloadLeavesNothingOutstanding) {
    // The mixer is the last asset of the sequence, so the failure comes after both source
    // templates were requested and leaves something to release.
    Assets::SetFailure("GlobalAudioMixer", std::make_exception_ptr(std::runtime_error("mixer missing")));
    Task<> init = context->Init();
    Frames(1);
    EXPECT_THROW(init.Result(), std::runtime_error);
    // A failed set-up leaves the system as unusable as one that was never set up.
    EXPECT_THROW(audio->Transition(0), NullReferenceException);
    // Reload must also work on a half-loaded system, giving back what was loaded before the error.
    audio->Reload();
    Frames(1);
    EXPECT_EQ(Assets::Outstanding(), 0);

    // A null exception pointer clears the failure, so the second half can load the same mixer with
    // a new system and context.
    Assets::SetFailure("GlobalAudioMixer", nullptr);
    auto again = std::make_shared<AudioSystem>(*settings);
    auto other = std::make_shared<Tarsk::Testing::TestContext>();
    other->addSystems = [&](Tarsk::Testing::TestContext& c) {
        c.Add<Tarsk::Systems::TemplateSystem>(std::make_shared<Tarsk::Systems::TemplateSystem>());
        c.Add<Tarsk::Systems::ISettingsSystem>(fakeSettings);
        c.Add<Tarsk::Systems::IAudioSystem>(again);
    };
    other->Create(nullptr);
    other->Init().Result();
    Ref<AudioSource> ui = again->UiAudioSource();
    // Shows that assets are held at this point. Without it, the zero after Reload would prove
    // nothing.
    EXPECT_GT(Assets::Outstanding(), 0);
    again->Reload();
    Frames(1);
    EXPECT_EQ(Assets::Outstanding(), 0);
    // The Ref was taken while the source was alive and now tests as false, so Reload destroyed the
    // object as well as releasing its asset.
    EXPECT_FALSE(ui);
}

TEST_F(AudioSystemTest, SimpleEventsPlayOneShotsWithinTheirVolumeRange) {
    SetUpAudio();
    // A fixed seed makes the 50 volumes the same on each run, so the check that they vary can't
    // fail by chance.
    auto previous = Random::SetGlobal(std::make_shared<Random>(7));
    Ref<AudioSource> ui = audio->UiAudioSource();
    // The source is given a clip of its own and started, so the end of the test can show that
    // one-shots neither replace nor stop it.
    ui->SetClip(settings->mainScreenClip);
    ui->Play();
    auto click = Object::Create<SimpleAudioEvent>();
    click->clip = AudioClip::Create("click", 100, 1, 44100);
    click->volumeRange = {0.4f, 0.9f};
    for (int i = 0; i < 50; ++i)
        audio->PlayOneShot(click);
    auto fixed = Object::Create<SimpleAudioEvent>();
    fixed->clip = click->clip;
    fixed->volumeRange = {0.6f, 0.6f};
    // Plays on the source directly, without AudioSystem. Both ends of the range are 0.6, so the
    // scale must be exactly that.
    fixed->Play(ui);
    // Restored before the first ASSERT, because a failing one leaves the test at once and the
    // seeded generator would stay in place for later tests.
    Random::SetGlobal(previous);

    // 50 clicks through the system and one direct play. The last has index 50.
    ASSERT_EQ(ui->oneShots().size(), 51u);
    bool varied = false;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ui->oneShots()[i].clip, click->clip);
        EXPECT_GE(ui->oneShots()[i].volumeScale, 0.4f);
        EXPECT_LE(ui->oneShots()[i].volumeScale, 0.9f);
        // Comparing with the first volume is enough: if no entry differs from it, they are all
        // equal.
        varied |= ui->oneShots()[i].volumeScale != ui->oneShots()[0].volumeScale;
    }
    EXPECT_TRUE(varied);
    EXPECT_EQ(ui->oneShots()[50].volumeScale, 0.6f);
    EXPECT_TRUE(ui->isPlaying());
    EXPECT_EQ(ui->clip(), settings->mainScreenClip);
}

// ---- audio facade ---------------------------------------------------------------------------------------

class RecordingAudio : public Tarsk::Systems::IAudioSystem {
public:
    // Events in the order they were asked for, kept as references so that a test can compare
    // identity.
    std::vector<Ref<Tarsk::Architecture::SO::AudioEvent>> played;
    void ApplyMuteSettings() override {}
    void PlayOneShot(const Ref<Tarsk::Architecture::SO::AudioEvent>& e) override { played.push_back(e); }
    void PlayAmbient(AmbientAudio) override {}
    // These must return an AudioSystem, which the recorder does not have, so they throw instead.
    AudioSystem& SetWeight(SnapshotName, float) override { throw std::logic_error("unused"); }
    AudioSystem& Reset() override { throw std::logic_error("unused"); }
    void Transition(float) override {}
};

TEST_F(AudioSystemTest, TheFacadePlaysTheSettingsEventOfEachSoundId) {
    using Tarsk::Systems::UISounds;
    using Field = Ref<Tarsk::Architecture::SO::AudioEvent> Project::Settings::GameSettings::*;
    using G = Project::Settings::GameSettings;
    // Pairs each numeric sound id with a pointer to the settings member it should play. 105 and
    // 106 share the back event, so the mapping is not one to one.
    const std::vector<std::pair<int, Field>> table = {
        {0, &G::badgeAchievedEvent}, {1, &G::openWindowEvent},  {2, &G::rewardGainEvent},
        {3, &G::levelUpEvent},       {4, &G::lootBoxOpenEvent}, {101, &G::selectionEvent},
        {102, &G::equippedEvent},    {103, &G::unequipEvent},   {104, &G::upgradingEvent},
        {105, &G::backEvent},        {106, &G::backEvent},      {201, &G::weaponTraitRollEvent},
    };
    // Each field gets an event of its own, so a facade that picks the wrong field hands over a
    // different object and the comparison fails.
    for (Field field : {&G::openWindowEvent, &G::selectionEvent, &G::equippedEvent, &G::upgradingEvent,
                        &G::backEvent, &G::unequipEvent, &G::weaponTraitRollEvent, &G::weaponTraitBronze,
                        &G::weaponTraitSilver, &G::weaponTraitGold, &G::badgeAchievedEvent,
                        &G::rewardGainEvent, &G::levelUpEvent, &G::lootBoxOpenEvent})
        (*settings).*field = Object::Create<SimpleAudioEvent>();
    auto recorder = std::make_shared<RecordingAudio>();
    Tarsk::Systems::AudioFacade facade(recorder, *settings);
    for (const auto& [id, field] : table) {
        // Cleared for each id, so that a size of 1 means this id played exactly one event.
        recorder->played.clear();
        facade.PlayUiEvent(id);
        ASSERT_EQ(recorder->played.size(), 1u) << id;
        EXPECT_EQ(recorder->played[0], (*settings).*field) << id;
    }

    recorder->played.clear();
    facade.UiElementClose();
    facade.PlayUiEvent(UISounds::Element::Back);
    facade.BadgeAchieved();
    facade.WindowInvoked();
    facade.UiElementSelected();
    facade.UiElementEquipped();
    facade.UiElementUnequip();
    facade.UiElementUpgraded();
    facade.TraitRoll();
    facade.TraitRolled(Tarsk::Model::WeaponTraitLevel::Gold);
    // Compares the whole sequence, so a call that plays nothing, plays twice or picks another
    // event is caught. Closing an element and the Back id both give the back event.
    EXPECT_EQ(recorder->played, (std::vector<Ref<Tarsk::Architecture::SO::AudioEvent>>{
                                    settings->backEvent, settings->backEvent, settings->badgeAchievedEvent,
                                    settings->openWindowEvent, settings->selectionEvent,
                                    settings->equippedEvent, settings->unequipEvent, settings->upgradingEvent,
                                    settings->weaponTraitRollEvent, settings->weaponTraitGold}));

    recorder->played.clear();
    // Emptied so that the check for no entries covers only the two unknown ids.
    log.sink().Clear();
    // 5 is just past the first group of ids and 100 just before the second. Unknown ids are
    // ignored without a log entry, whereas a trait level without an event is reported as a
    // warning.
    facade.PlayUiEvent(5);
    facade.PlayUiEvent(100);
    EXPECT_TRUE(recorder->played.empty());
    EXPECT_TRUE(log.sink().Entries().empty());
    facade.TraitRolled(Tarsk::Model::WeaponTraitLevel::Locked);
    EXPECT_TRUE(recorder->played.empty());
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "AudioFacade.TraitRolled: there is no AudioEvent for Trait Level Locked"));
}

// ---- the project's authored audio ----------------------------------------------------------------------

TEST_F(AudioSystemTest, TheAuthoredSettingsAndAudioAssetsSetUpAndPlay) {
    // The root points at the source tree only while the assets are registered and loaded. It is
    // set back before the first ASSERT, which could otherwise leave the test with the root still
    // changed.
    Resources::SetRoot(std::string(KTVR_SOURCE_DIR) + "/assets");
    Tarsk::Code::Audio::RegisterGlobalAudioAssets();
    Ref<Project::Settings::GameSettings> authored = Tarsk::Code::Audio::LoadGameSettings();
    Resources::SetRoot("");
    ASSERT_TRUE(authored);
    EXPECT_EQ(authored->musicBlendTimeSec, 1.0f);
    // Must hold before configs[1] is read below.
    ASSERT_EQ(authored->connection.configs.size(), 2u);
    EXPECT_EQ(authored->connection.defaultConfig->GetPlayerPrefsKey(), "ktvr.server.config.local");
    EXPECT_TRUE(authored->connection.configs[1]->encrypted);
    EXPECT_EQ(authored->GetAmbientAudio().size(), 3u);

    // A second system and context on the authored settings. The ones made by SetUp stay without an
    // Init in this test.
    auto real = std::make_shared<AudioSystem>(*authored);
    auto game = std::make_shared<Tarsk::Testing::TestContext>();
    game->addSystems = [&](Tarsk::Testing::TestContext& c) {
        c.Add<Tarsk::Systems::TemplateSystem>(std::make_shared<Tarsk::Systems::TemplateSystem>());
        c.Add<Tarsk::Systems::ISettingsSystem>(fakeSettings);
        c.Add<Tarsk::Systems::IAudioSystem>(real);
    };
    game->Create(nullptr);
    game->Init().Result();
    real->PlayAmbient(AmbientAudio::MainScreen);
    EXPECT_EQ(real->AmbientAudioSource2()->clip(), authored->mainScreenClip);
    real->Reset().SetWeight(Snapshot::Stealth, 1).Transition(0.5f);
    EXPECT_EQ(real->Mixer()->transitions().size(), 1u);
    Tarsk::Systems::AudioFacade facade(real, *authored);
    facade.TraitRolled(Tarsk::Model::WeaponTraitLevel::Silver);
    facade.PlayUiEvent(Tarsk::Systems::UISounds::LootBoxOpen);
    // One shot for the Silver trait and one for the loot box, in that order, so index 1 is the
    // loot box sound.
    ASSERT_EQ(real->UiAudioSource()->oneShots().size(), 2u);
    EXPECT_EQ(real->UiAudioSource()->oneShots()[1].clip->name(), "loot_box_open");
    // PlayAmbient and TraitRolled warn when they have no audio to play, so an empty list means the
    // authored settings covered both requests.
    EXPECT_TRUE(log.Messages(LogType::Warning).empty());
}

} // namespace
