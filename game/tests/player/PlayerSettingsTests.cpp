/*
 * Follows the player settings from stored text through a PlayerSettings record into the observable
 * PlayerSettingsModel, and back into the record with Synchronize. The text lives in Prefs under
 * one key, which LoadStored reads the way the game does at set-up. A missing member falls back to
 * its own default, while malformed text makes the whole record fall back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Prefs.h"
#include "engine/testing/EngineTest.h"
#include "game/player/PlayerSettingsModel.h"

using namespace Tarsk::Model;
using ZEV::Rendering::Quality::QualityLevel;

namespace {

class PlayerSettingsTest : public Engine::Testing::EngineTest {
protected:
    // The settings system's set-up step.
    static PlayerSettingsModel LoadStored() {
        return PlayerSettingsModel(
            PlayerSettings::FromStoredText(Engine::Prefs::GetString(PlayerSettings::PrefsKey)));
    }
};

TEST_F(PlayerSettingsTest, NothingStoredGivesTheNewRecord) {
    // Nothing has been written under the key, so each value below is the default of a new
    // PlayerSettings record.
    PlayerSettingsModel model = LoadStored();
    EXPECT_EQ(model.HandMode()->Value(), HandMode::Right);
    EXPECT_EQ(model.QualityLevel()->Value(), QualityLevel::Medium);
    EXPECT_EQ(model.ControllerSensitivityModifier()->Value(), 1.0f);
    EXPECT_EQ(model.ControllerType()->Value(), ControllerType::Touch);
    EXPECT_FALSE(model.IsAudioMuted()->Value());
    EXPECT_FALSE(model.IsMusicMuted()->Value());
    EXPECT_EQ(model.AntutuBenchmarkScore()->Value() + model.BlitBenchmarkScore()->Value() +
                  model.HashBenchmarkScore()->Value(),
              0);
}

TEST_F(PlayerSettingsTest, TheStoredFormKeepsDeclarationOrderAndMissingMembersKeepDefaults) {
    PlayerSettings record;
    record.isMusicMuted = true;
    record.handMode = HandMode::Left;
    record.qualityLevel = QualityLevel::Low;
    record.controllerSensitivityModifier = 1.5f;
    record.controllerType = ControllerType::Joypad;
    record.antutuBenchmarkScore = 120000;
    record.hashBenchmarkScore = 7;
    // Members left at their defaults are written too, such as isAudioMuted and blitBenchmarkScore.
    // Enums are stored as numbers (Left is 0, Low is 20, Joypad is 1), so renumbering one would
    // change what texts already stored mean.
    EXPECT_EQ(record.ToStoredText(),
              R"({"isAudioMuted":false,"isMusicMuted":true,"handMode":0,"qualityLevel":20,)"
              R"("controllerSensitivityModifier":1.5,"controllerType":1,"antutuBenchmarkScore":120000,)"
              R"("blitBenchmarkScore":0,"hashBenchmarkScore":7})");

    // Quality level and sensitivity are left out on purpose; they must come back as Medium and 1,
    // not as zero.
    Engine::Prefs::SetString(PlayerSettings::PrefsKey,
                             R"({"isAudioMuted":true,"handMode":0,"blitBenchmarkScore":9})");
    PlayerSettingsModel model = LoadStored();
    EXPECT_EQ(model.QualityLevel()->Value(), QualityLevel::Medium);
    EXPECT_TRUE(model.IsAudioMuted()->Value());
    EXPECT_EQ(model.HandMode()->Value(), HandMode::Left);
    EXPECT_EQ(model.BlitBenchmarkScore()->Value(), 9);
    EXPECT_EQ(model.ControllerSensitivityModifier()->Value(), 1.0f);
}

TEST_F(PlayerSettingsTest, MalformedStoredTextGivesTheNewRecordWithAWarning) {
    // The three texts are an array where an object is expected, a wrong value after a good one,
    // and text that breaks off. In the second, isAudioMuted is valid and true, yet it must read
    // false, because nothing from a bad text is kept.
    for (const char* bad :
         {"[true]", R"({"isAudioMuted":true,"handMode":"sideways"})", "{\"isAudioMuted\":"}) {
        Engine::Prefs::SetString(PlayerSettings::PrefsKey, bad);
        // Emptied in each round, so that the count of one warning belongs to this text alone.
        log.sink().Clear();
        PlayerSettingsModel model = LoadStored();
        EXPECT_FALSE(model.IsAudioMuted()->Value()) << bad;
        EXPECT_EQ(model.HandMode()->Value(), HandMode::Right) << bad;
        EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u) << bad;
    }
}

TEST_F(PlayerSettingsTest, ChangesReachTheRecordOnlyWithSynchronize) {
    // The braces matter: with parentheses this line would declare a function and not a model.
    PlayerSettingsModel model{PlayerSettings()};
    model.ChangeQualityLevel(QualityLevel::Ultra);
    model.ChangeHashBenchmarkScore(42);
    // The model's values and its record are separate until Synchronize copies them over, so code
    // that stores Data() without that call would store the old settings.
    EXPECT_EQ(model.Data().qualityLevel, QualityLevel::Medium);
    model.Synchronize();
    EXPECT_EQ(model.Data().qualityLevel, QualityLevel::Ultra);
    EXPECT_EQ(model.Data().hashBenchmarkScore, 42);
}

TEST_F(PlayerSettingsTest, SensitivityLogsEveryChangeAndTogglesNotifyEachTime) {
    PlayerSettingsModel model{PlayerSettings()};
    std::vector<float> sensitivities;
    model.ControllerSensitivityModifier()->AddUpdateListener(
        [&](const float& v) { sensitivities.push_back(v); });
    // The same value is set twice: the log line appears both times, but the listener hears 1.5
    // only once, since the second call changes nothing.
    model.ChangeControllerSensitivity(1.5f);
    model.ChangeControllerSensitivity(1.5f);
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              (std::vector<std::string>{"Logging: NEW SENS IS 1.5", "Logging: NEW SENS IS 1.5"}));
    EXPECT_EQ(sensitivities, std::vector<float>{1.5f});

    std::vector<bool> muted;
    model.IsMusicMuted()->AddUpdateListener([&](const bool& v) { muted.push_back(v); });
    // A toggle flips the value, so each call is a real change and is heard: true, then false.
    model.ToggleMusic();
    model.ToggleMusic();
    EXPECT_EQ(muted, (std::vector<bool>{true, false}));
    EXPECT_FALSE(model.IsMusicMuted()->Value());
}

} // namespace
