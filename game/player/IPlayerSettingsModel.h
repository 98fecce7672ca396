/*
 * Pairs each setting's observable with an operation that changes it, so a screen can bind to the
 * first and call the second. The plain record is reached through Data, and Synchronize is the step
 * that brings it up to date after changes.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "game/player/PlayerSettings.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::Model {

// The observable view of the player settings that screens bind to and change. Changes reach the
// record only with Synchronize.
class IPlayerSettingsModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;

    virtual ~IPlayerSettingsModel() = default;

    virtual Observable<bool> IsAudioMuted() const = 0;
    virtual Observable<bool> IsMusicMuted() const = 0;
    // The Model:: prefix is needed because the method's own name hides the enum's inside this
    // class.
    virtual Observable<Model::HandMode> HandMode() const = 0;
    virtual Observable<ZEV::Rendering::Quality::QualityLevel> QualityLevel() const = 0;
    virtual Observable<float> ControllerSensitivityModifier() const = 0;
    virtual Observable<Model::ControllerType> ControllerType() const = 0;
    virtual Observable<std::int32_t> AntutuBenchmarkScore() const = 0;
    virtual Observable<std::int32_t> BlitBenchmarkScore() const = 0;
    virtual Observable<std::int32_t> HashBenchmarkScore() const = 0;
    // A reference, not a copy: it must not be kept longer than the model.
    virtual const PlayerSettings& Data() const = 0;

    virtual void Synchronize() = 0;
    // Flips the setting, so a caller that wants a certain state has to read IsAudioMuted first;
    // two calls cancel out.
    virtual void ToggleAudio() = 0;
    virtual void ToggleMusic() = 0;
    virtual void ChangeHandMode(Model::HandMode newHandMode) = 0;
    virtual void ChangeControllerType(Model::ControllerType newControllerType) = 0;
    virtual void ChangeControllerSensitivity(float newSensitivity) = 0;
    virtual void ChangeQualityLevel(ZEV::Rendering::Quality::QualityLevel qualityLevel) = 0;
    virtual void ChangeAntutuBenchmarkScore(std::int32_t newScore) = 0;
    virtual void ChangeBlitBenchmarkScore(std::int32_t newScore) = 0;
    virtual void ChangeHashBenchmarkScore(std::int32_t newScore) = 0;
};

} // namespace Tarsk::Model
