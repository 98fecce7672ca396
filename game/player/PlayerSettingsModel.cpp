/*
 * Copies settings between a plain record and the observable values. Update writes a record into
 * both; the toggles and Change methods then alter the values alone, and Synchronize brings the
 * record up to date. Code that stores Data() must therefore call Synchronize first, or recent
 * changes are lost. A new setting needs a line in both Update and Synchronize.
 */
#include "game/player/PlayerSettingsModel.h"

#include "engine/base/Debug.h"
#include "engine/base/Format.h"

namespace Tarsk::Model {

PlayerSettingsModel::PlayerSettingsModel(const PlayerSettings& settings) {
    Update(settings);
}

void PlayerSettingsModel::Update(const PlayerSettings& settings) {
    // The record is replaced before the values, so a listener that reads Data() during the update
    // finds the new settings.
    data = settings;
    isAudioMuted->Setup(settings.isAudioMuted);
    isMusicMuted->Setup(settings.isMusicMuted);
    handMode->Setup(settings.handMode);
    qualityLevel->Setup(settings.qualityLevel);
    controllerSensitivityModifier->Setup(settings.controllerSensitivityModifier);
    controllerType->Setup(settings.controllerType);
    antutuBenchmarkScore->Setup(settings.antutuBenchmarkScore);
    blitBenchmarkScore->Setup(settings.blitBenchmarkScore);
    hashBenchmarkScore->Setup(settings.hashBenchmarkScore);
}

void PlayerSettingsModel::Synchronize() {
    data.isAudioMuted = isAudioMuted->Value();
    data.isMusicMuted = isMusicMuted->Value();
    data.handMode = handMode->Value();
    data.qualityLevel = qualityLevel->Value();
    data.controllerSensitivityModifier = controllerSensitivityModifier->Value();
    data.controllerType = controllerType->Value();
    data.antutuBenchmarkScore = antutuBenchmarkScore->Value();
    data.blitBenchmarkScore = blitBenchmarkScore->Value();
    data.hashBenchmarkScore = hashBenchmarkScore->Value();
}

void PlayerSettingsModel::ToggleAudio() {
    // Works from the current value rather than the record, so two calls without a Synchronize
    // between them still restore the first state.
    isAudioMuted->Setup(!isAudioMuted->Value());
}
void PlayerSettingsModel::ToggleMusic() {
    isMusicMuted->Setup(!isMusicMuted->Value());
}
void PlayerSettingsModel::ChangeHandMode(Model::HandMode newHandMode) {
    handMode->Setup(newHandMode);
}
void PlayerSettingsModel::ChangeControllerType(Model::ControllerType newControllerType) {
    controllerType->Setup(newControllerType);
}

void PlayerSettingsModel::ChangeControllerSensitivity(float newSensitivity) {
    Engine::Debug::Log("Logging: NEW SENS IS " + Engine::ToString(newSensitivity));
    // The value is stored as given, with no range check, so limits are up to the caller.
    controllerSensitivityModifier->Setup(newSensitivity);
}

void PlayerSettingsModel::ChangeQualityLevel(ZEV::Rendering::Quality::QualityLevel level) {
    qualityLevel->Setup(level);
}
void PlayerSettingsModel::ChangeAntutuBenchmarkScore(std::int32_t newScore) {
    antutuBenchmarkScore->Setup(newScore);
}
void PlayerSettingsModel::ChangeBlitBenchmarkScore(std::int32_t newScore) {
    blitBenchmarkScore->Setup(newScore);
}
void PlayerSettingsModel::ChangeHashBenchmarkScore(std::int32_t newScore) {
    hashBenchmarkScore->Setup(newScore);
}

} // namespace Tarsk::Model
