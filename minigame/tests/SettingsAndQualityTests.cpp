// The player settings in the stored preferences, the quality level chosen once per device, and the
// quality tester.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/benchmark/AntutuBenchmark.h"
#include "core/benchmark/BenchmarkRunner.h"
#include "core/benchmark/HashBenchmark.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TextAsset.h"
#include "engine/time/Time.h"
#include "game/audio/AudioSystem.h"
#include "game/context/TemplateSystem.h"
#include "minigame/location/QualitySystem.h"
#include "minigame/location/QualityTester.h"
#include "minigame/location/SettingsSystem.h"
#include "minigame/tests/support/LocationFixture.h"
#include "quality/QualityManager.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::Prefs;
using Engine::Ref;
using Engine::SceneObject;
using ZEV::Rendering::Quality::QualityLevel;
using ZEV::Rendering::Quality::QualityManager;

// The preference key the settings system loads from and saves to. Tests seed a stored record under
// it before Start and read the saved text back through it.
constexpr const char* Key = "ktvr.player.settings";

// Drives the settings system through a real context, with the audio system as an optional partner.
// A test that needs stored preferences writes them first, then calls Start, because the player
// record is loaded during init.
class SettingsSystemTest : public Engine::Testing::EngineTest {
protected:
    // Made after the engine's reset, which destroys every engine object.
    Ref<Project::Settings::GameSettings> gameSettings;
    std::shared_ptr<Systems::SettingsSystem> settings;
    // Stays null unless Start is called with audio. The lambda that fills the context tests it, so
    // a run without audio registers no audio system.
    std::shared_ptr<Systems::AudioSystem> audio;
    std::shared_ptr<GroundContext> context = std::make_shared<GroundContext>();

    void SetUp() override {
        EngineTest::SetUp();
        gameSettings = Engine::Object::Create<Project::Settings::GameSettings>();
        settings = std::make_shared<Systems::SettingsSystem>(gameSettings);
    }

    // Registers the audio assets first when asked, then builds the context and runs its init to
    // the end. On return the player settings model exists and, with audio, the mixer can be
    // queried.
    void Start(bool withAudio = false) {
        if (withAudio) {
            // The lambda captures the address by value, since it runs after the loop variable has
            // gone. The same text serves as the lookup address and as the object's name.
            for (const char* address : {"global_ui_audio", "global_ambient_audio"})
                Engine::Assets::RegisterTemplate(address, [address] {
                    auto root = SceneObject::Create(address);
                    root->AddComponent<Engine::AudioSource>();
                    return root;
                });
            Engine::Assets::RegisterAsset("GlobalAudioMixer", []() -> Ref<Engine::Object> {
                auto mixer = Engine::Object::Create<Engine::AudioMixer>();
                mixer->AddGroup("Master");
                mixer->AddGroup("Master/UI");
                for (const char* name : {"Base", "Preparation", "Stealth", "Rush"}) mixer->AddSnapshot(name);
                // Both volumes start at -3, a value the system is not expected to leave in place.
                // A later reading of 0 therefore shows that init wrote the unmuted volume.
                mixer->ExposeParameter("sfxVol", -3);
                mixer->ExposeParameter("musicVol", -3);
                return mixer;
            });
            // The clips are filled in before the audio system is constructed from this settings
            // object.
            gameSettings->mainScreenClip = Engine::AudioClip::Create("main", 44100, 1, 44100);
            gameSettings->miniGameClip = Engine::AudioClip::Create("hunt", 44100, 1, 44100);
            gameSettings->rewardScreenClip = Engine::AudioClip::Create("reward", 44100, 1, 44100);
            audio = std::make_shared<Systems::AudioSystem>(*gameSettings);
        }
        // Each system is registered under the type it is looked up by, so the settings and audio
        // go in under their interfaces and not under their concrete classes.
        context->addSystems = [this](GroundContext& c) {
            c.Add<Systems::TemplateSystem>(std::make_shared<Systems::TemplateSystem>());
            c.Add<Systems::ISettingsSystem>(settings);
            if (audio) c.Add<Systems::IAudioSystem>(audio);
        };
        context->Create(nullptr);
        // Await drives the task until it ends. The task carries no value, so reading its result
        // serves only to let a failure during init surface in the test.
        Engine::Task<> init = context->Init();
        Await(init);
        init.Result();
    }
};

// The mute getters must answer false even before init, while the model is still null. After Start
// the same defaults must show both in the plain record and in the observable model.
TEST_F(SettingsSystemTest, NothingStoredGivesAFreshRecord) {
    EXPECT_FALSE(settings->GetIsAudioMuted());
    EXPECT_FALSE(settings->GetIsMusicMuted());
    EXPECT_EQ(settings->PlayerSettings(), nullptr);
    Start();
    const Model::PlayerSettings& record = settings->PlayerSettings()->Data();
    EXPECT_EQ(record.handMode, Model::HandMode::Right);
    EXPECT_EQ(record.qualityLevel, QualityLevel::Medium);
    EXPECT_EQ(record.controllerSensitivityModifier, 1.0f);
    EXPECT_EQ(record.antutuBenchmarkScore, 0);
    EXPECT_EQ(settings->PlayerSettings()->QualityLevel()->Value(), QualityLevel::Medium);
}

TEST_F(SettingsSystemTest, StoredMembersReplaceTheFreshOnes) {
    // Enums are stored as numbers: handMode 0 is Left, against the default Right, and
    // controllerType 1 is Joypad. Members absent from the text, such as qualityLevel, must keep
    // their fresh values.
    Prefs::SetString(Key, R"({"isAudioMuted":true,"handMode":0,"controllerType":1,"antutuBenchmarkScore":-1})");
    Start();
    auto model = settings->PlayerSettings();
    EXPECT_TRUE(model->IsAudioMuted()->Value());
    EXPECT_TRUE(settings->GetIsAudioMuted());
    EXPECT_EQ(model->HandMode()->Value(), Model::HandMode::Left);
    EXPECT_EQ(model->ControllerType()->Value(), Model::ControllerType::Joypad);
    EXPECT_EQ(model->AntutuBenchmarkScore()->Value(), -1);
    EXPECT_EQ(model->QualityLevel()->Value(), QualityLevel::Medium);
    EXPECT_EQ(model->ControllerSensitivityModifier()->Value(), 1.0f);
}

TEST_F(SettingsSystemTest, SaveWritesTheRecordAndFlushesTheStore) {
    // The process id in the name keeps test processes that run side by side from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("ktvr-settings-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(path);
    // The store must be file-backed before Start, so that the load and the later save both go
    // through this file.
    Prefs::UseFile(path);
    Start();
    settings->PlayerSettings()->ChangeQualityLevel(QualityLevel::Ultra);
    settings->PlayerSettings()->ChangeHashBenchmarkScore(7);
    settings->Save();
    // The comparison is on the exact text, so member order, the 1.0 form of the float and the
    // numeric enums all count: Right is 1 and Ultra is 1. Members that were never changed are
    // written too.
    const std::string expected =
        R"({"isAudioMuted":false,"isMusicMuted":false,"handMode":1,"qualityLevel":1,)"
        R"("controllerSensitivityModifier":1.0,"controllerType":0,"antutuBenchmarkScore":0,)"
        R"("blitBenchmarkScore":0,"hashBenchmarkScore":7})";
    EXPECT_EQ(Prefs::GetString(Key), expected);
    // The file is read while the store is still using it, so the text can only be there if Save
    // itself flushed it.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("ktvr.player.settings"), std::string::npos);
    EXPECT_NE(text.str().find("hashBenchmarkScore"), std::string::npos);
    // The store goes back to memory before the file is deleted, so that later tests do not write
    // to this path.
    Prefs::UseMemory();
    std::filesystem::remove(path);
}

// Muting is checked on the mixer and not just on the flag: each toggle must drive its own exposed
// parameter from 0 down to -80 at once, without a save.
TEST_F(SettingsSystemTest, TogglingSoundAppliesTheMuteSettings) {
    gameSettings->build.appBundleId = 412;
    Start(true);
    float volume = 0;
    ASSERT_TRUE(audio->Mixer()->GetFloat("sfxVol", volume));
    EXPECT_EQ(volume, 0);
    settings->ToggleAudio();
    EXPECT_TRUE(settings->GetIsAudioMuted());
    ASSERT_TRUE(audio->Mixer()->GetFloat("sfxVol", volume));
    EXPECT_EQ(volume, -80);
    settings->ToggleMusic();
    ASSERT_TRUE(audio->Mixer()->GetFloat("musicVol", volume));
    EXPECT_EQ(volume, -80);
    EXPECT_EQ(Prefs::GetString(Key), ""); // toggles do not save
    EXPECT_EQ(settings->GetBuildVersion(), 412);
}

// The hash score is the runner's unless a test chooses it.
class ScoredQualitySystem : public Systems::QualitySystem {
public:
    // Presence is what counts, not the value: a chosen score of 0 is still returned, and only an
    // empty optional falls back to the runner's score.
    std::optional<std::int64_t> hashScore;

protected:
    std::int64_t ReadHashBenchmarkScore() const override {
        return hashScore ? *hashScore : QualitySystem::ReadHashBenchmarkScore();
    }
};

// Drives the first choice of a quality level and its reuse on later runs. The choice happens
// during init, so stored preferences, the score table and the runner must be in place before
// Start.
class QualitySystemTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<Systems::SettingsSystem> settings = std::make_shared<Systems::SettingsSystem>(nullptr);
    std::shared_ptr<ScoredQualitySystem> quality = std::make_shared<ScoredQualitySystem>();
    std::shared_ptr<GroundContext> context = std::make_shared<GroundContext>();
    // Empty until Runner is called. Some tests leave it out on purpose, to see what happens when
    // the scene has no runner.
    Ref<ZEV::PerformanceBenchmark::BenchmarkRunner> runner;

    void SetUp() override {
        EngineTest::SetUp();
        // Created after the base reset, which would otherwise destroy it together with the other
        // engine objects.
        SceneObject::Create("Quality")->AddComponent<QualityManager>();
    }
    // A published table with one device, "Acme Fast".
    static void Table(int score) {
        // The device name has to match a row's brand and model joined by a space: "Acme" and
        // "Fast" in the sheet below give "Acme Fast".
        Engine::Application::SetDeviceModel("Acme Fast");
        // The table is read when the component awakes.
        auto holder = SceneObject::Create("Antutu");
        // While the holder is inactive the added component does not awake, which leaves time to
        // assign its sheet. Activating the holder at the end triggers the read.
        holder->SetActive(false);
        auto antutu = holder->AddComponent<ZEV::PerformanceBenchmark::AntutuBenchmark>();
        // The sheet is tab-separated with a header row. The x and y only fill the two columns
        // between brand and model, so that the score lands in the fifth.
        antutu->scoresSheet = Engine::Object::Create<Engine::TextAsset>(
            "Brand\tA\tB\tModel\tScore\nAcme\tx\ty\tFast\t" + std::to_string(score) + "\n");
        holder->SetActive(true);
    }
    void Runner() {
        runner = SceneObject::Create("Runner")->AddComponent<ZEV::PerformanceBenchmark::BenchmarkRunner>();
        // With no minimum time a run can end within a few frames, which the cases below rely on
        // when they step just two.
        runner->minBenchmarkTimeMs = 0;
    }
    void Start() {
        context->addSystems = [this](GroundContext& c) {
            c.Add<Systems::ISettingsSystem>(settings);
            c.Add<Systems::QualitySystem>(quality);
        };
        context->Create(nullptr);
        Engine::Task<> init = context->Init();
        Await(init);
        init.Result();
    }
    // The quality system's lines (the table's own line left out).
    std::vector<std::string> Lines() {
        // Ordinary lines come first and warnings after them, whatever order they were logged in.
        // The log is cleared at the end, so each call returns only what was written since the one
        // before.
        std::vector<std::string> lines;
        for (const auto& line : log.Messages(Engine::LogType::Log))
            if (line.rfind("Antutu Score for this device", 0) != 0) lines.push_back(line);
        for (const auto& line : log.Messages(Engine::LogType::Warning)) lines.push_back("Warning: " + line);
        log.sink().Clear();
        return lines;
    }
    // Parses the text in the preferences and not the live model, so a check through it proves that
    // the value was really saved.
    Model::PlayerSettings Stored() const { return Model::PlayerSettings::FromStoredText(Prefs::GetString(Key)); }
};

TEST_F(QualitySystemTest, TheInitialChoice) {
    struct Case {
        const char* name;
        int tableScore;           // 0: the device is not in the table
        std::int64_t hashScore;   // for the synthetic run
        QualityLevel level;
        std::vector<std::string> lines;
        std::vector<std::string> afterRun;
    };
    // Headless is the device name in force when Table has not set another one.
    const std::string missing = "Antutu benchmark score not found for device Headless. Starting synthetic benchmarks...";
    // Each pair sits on the two sides of a threshold. A table score of 350000 gives Ultra and
    // 349999 Medium, while the synthetic hash score switches between the same levels at 250000.
    const Case cases[] = {
        {"table, 350000", 350000, 0, QualityLevel::Ultra,
         {"Determining initial quality", "Set default quality level to Ultra based on Antutu score 350000"}, {}},
        {"table, 349999", 349999, 0, QualityLevel::Medium,
         {"Determining initial quality", "Set default quality level to Medium based on Antutu score 349999"}, {}},
        {"synthetic, 250000", 0, 250000, QualityLevel::Ultra, {"Determining initial quality", missing},
         {"Finished synthetic benchmarks.", "Hash benchmark score: 250000",
          "Set default quality level to Ultra based on synthetic score results."}},
        {"synthetic, 249999", 0, 249999, QualityLevel::Medium, {"Determining initial quality", missing},
         {"Finished synthetic benchmarks.", "Hash benchmark score: 249999",
          "Set default quality level to Medium based on synthetic score results."}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case needs a fresh engine, so the fixture is torn down and set up by hand. The
        // calls stay balanced: the first TearDown ends the framework's own SetUp, and the
        // framework's TearDown ends the last case.
        TearDown();
        SetUp();
        // The systems are rebuilt as well, because those of the previous case still hold its
        // loaded record and its context.
        settings = std::make_shared<Systems::SettingsSystem>(nullptr);
        quality = std::make_shared<ScoredQualitySystem>();
        quality->hashScore = test.hashScore;
        context = std::make_shared<GroundContext>();
        if (test.tableScore) Table(test.tableScore);
        Runner();
        Start();
        EXPECT_EQ(Lines(), test.lines);
        if (test.tableScore) {
            EXPECT_EQ(Stored().antutuBenchmarkScore, test.tableScore);
        } else {
            // -1 is stored and saved before the synthetic run ends.
            EXPECT_EQ(Stored().antutuBenchmarkScore, -1);
            EXPECT_EQ(Stored().qualityLevel, QualityLevel::Medium);
            Frames(2);
            EXPECT_EQ(Lines(), test.afterRun);
            EXPECT_EQ(Stored().hashBenchmarkScore, test.hashScore);
        }
        EXPECT_EQ(Stored().qualityLevel, test.level);
        EXPECT_EQ(QualityManager::CurrentLevel(), test.level);
        // No handler may remain on the runner's finished event, whether the table made a run
        // needless or the run has ended and been handled.
        EXPECT_EQ(runner->finishedRunning().Count(), 0u);
    }
}

TEST_F(QualitySystemTest, ALaterRunAppliesTheStoredLevelOnlyWhenItDiffers) {
    // Stored without hashBenchmarkScore: a save would write every member.
    const std::string stored = R"({"qualityLevel":1,"antutuBenchmarkScore":-1})";
    Prefs::SetString(Key, stored);
    // Ultra is the level stored as 1, so manager and record already agree. Init must then neither
    // log nor save, and the stored text stays identical to the last character.
    QualityManager::SetCurrentLevel(QualityLevel::Ultra);
    Runner();
    Start();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Prefs::GetString(Key), stored);
    EXPECT_FALSE(runner->isRunning());

    // A change made after init must reach the manager at once, with no call to the quality system.
    settings->PlayerSettings()->ChangeQualityLevel(QualityLevel::Low);
    EXPECT_EQ(QualityManager::CurrentLevel(), QualityLevel::Low);
}

TEST_F(QualitySystemTest, AStoredLevelOtherThanTheManagersIsAppliedAndSaved) {
    // A nonzero Antutu score marks the choice as already made, so no benchmark starts. Only the
    // mismatch between stored Ultra and the manager's Medium makes the system act.
    Prefs::SetString(Key, R"({"qualityLevel":1,"antutuBenchmarkScore":-1})");
    QualityManager::SetCurrentLevel(QualityLevel::Medium);
    Start();
    EXPECT_EQ(QualityManager::CurrentLevel(), QualityLevel::Ultra);
    // The seeded text lacks this member, so finding it proves that the whole record was written
    // again.
    EXPECT_NE(Prefs::GetString(Key).find("hashBenchmarkScore"), std::string::npos);
}

TEST_F(QualitySystemTest, WithoutARunnerTheChoiceKeepsTheLevelAndIsNotAskedAgain) {
    Start();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Determining initial quality",
                           "Warning: QualitySystem.DetermineInitialQualityLevel: no benchmark runner found, keeping Medium"}));
    // The -1 is stored even though nothing could be measured. It marks the question as asked, so
    // that a later run goes by the stored level.
    EXPECT_EQ(Stored().antutuBenchmarkScore, -1);
    EXPECT_EQ(QualityManager::CurrentLevel(), QualityLevel::Medium);
}

TEST_F(QualitySystemTest, TheSyntheticScoreIsTheRunnersHashBenchmark) {
    Runner();
    // No score is chosen on the quality system here, so the value comes from a real run. The times
    // are a few milliseconds, long enough to count some hashes and short enough for a test.
    runner->minBenchmarkTimeMs = 2;
    auto hash = SceneObject::Create("Hash", runner->transform())->AddComponent<ZEV::PerformanceBenchmark::HashBenchmark>();
    hash->updateDurationMs = 1;
    Start();
    // Discards the lines logged during init, so that index 1 further down counts from the start of
    // the run's own output.
    Lines();
    // Steps until a score has been stored, with a limit of 20 frames so that a run that never ends
    // fails the test and does not hang it.
    for (int i = 0; i < 20 && !Stored().hashBenchmarkScore; ++i) Frames(1);
    const std::int64_t score = runner->GetScore<ZEV::PerformanceBenchmark::HashBenchmark>();
    // Guards the comparison that follows: without it, a run that produced nothing would pass by
    // comparing 0 with 0.
    ASSERT_GT(score, 0);
    EXPECT_EQ(Stored().hashBenchmarkScore, score);
    EXPECT_EQ(Lines()[1], "Hash benchmark score: " + std::to_string(score));
}

TEST(QualityTesterTest, ChangeSetsTheTargetFrameRate) {
    // This test has no fixture to reset the engine, so it does so itself before and after. The
    // second reset keeps the changed frame rate from reaching other tests.
    Engine::Application::ResetForTests();
    auto tester = SceneObject::Create("Tester")->AddComponent<Systems::QualityTester>();
    EXPECT_EQ(tester->targetFramerate, 30);
    tester->Change();
    EXPECT_EQ(Engine::Time::targetFrameRate(), 30);
    Engine::Application::ResetForTests();
}

} // namespace
} // namespace Tarsk::Minigame::Testing
