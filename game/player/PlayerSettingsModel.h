/*
 * Lets screens watch and change each setting on its own while a plain copy is kept for storage.
 * Changes reach the observable holders at once, but the plain copy follows only when Synchronize
 * or Update is called.
 */
#pragma once
// The observable view of one PlayerSettings record. Every change goes through a modifiable value,
// which notifies only when the value differs.
#include <memory>

#include "game/player/IPlayerSettingsModel.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::Model {

class PlayerSettingsModel : public IPlayerSettingsModel {
public:
    // Runs Update, so the holders carry the given settings before a listener can be attached.
    explicit PlayerSettingsModel(const PlayerSettings& settings);

    Observable<bool> IsAudioMuted() const override { return isAudioMuted; }
    Observable<bool> IsMusicMuted() const override { return isMusicMuted; }
    // Types are written with their namespace because the methods HandMode, QualityLevel and
    // ControllerType hide the types of the same name inside this class.
    Observable<Model::HandMode> HandMode() const override { return handMode; }
    Observable<ZEV::Rendering::Quality::QualityLevel> QualityLevel() const override { return qualityLevel; }
    Observable<float> ControllerSensitivityModifier() const override { return controllerSensitivityModifier; }
    Observable<Model::ControllerType> ControllerType() const override { return controllerType; }
    Observable<std::int32_t> AntutuBenchmarkScore() const override { return antutuBenchmarkScore; }
    Observable<std::int32_t> BlitBenchmarkScore() const override { return blitBenchmarkScore; }
    Observable<std::int32_t> HashBenchmarkScore() const override { return hashBenchmarkScore; }
    // Refers to the model's own record: it is valid while the model lives, and its contents change
    // with the next Synchronize or Update. Copy it to keep a snapshot.
    const PlayerSettings& Data() const override { return data; }

    // Reads the values without writing to them, so listeners are not called.
    void Synchronize() override;
    void ToggleAudio() override;
    void ToggleMusic() override;
    void ChangeHandMode(Model::HandMode newHandMode) override;
    void ChangeControllerType(Model::ControllerType newControllerType) override;
    void ChangeControllerSensitivity(float newSensitivity) override;
    void ChangeQualityLevel(ZEV::Rendering::Quality::QualityLevel level) override;
    void ChangeAntutuBenchmarkScore(std::int32_t newScore) override;
    void ChangeBlitBenchmarkScore(std::int32_t newScore) override;
    void ChangeHashBenchmarkScore(std::int32_t newScore) override;

    // The record becomes `settings` and every value takes its field.
    void Update(const PlayerSettings& settings);

private:
    template <class T> using Value = std::shared_ptr<ZEV::MVVM::ModifiableValue<T>>;
    template <class T> static Value<T> Make(T initial) {
        return std::make_shared<ZEV::MVVM::ModifiableValue<T>>(initial);
    }

    Value<bool> isAudioMuted = Make(false);
    Value<bool> isMusicMuted = Make(false);
    // This start value and those of the quality level and sensitivity differ from the
    // PlayerSettings defaults, but the constructor overwrites them with the given record.
    Value<Model::HandMode> handMode = Make(Model::HandMode::Left);
    Value<ZEV::Rendering::Quality::QualityLevel> qualityLevel =
        Make(ZEV::Rendering::Quality::QualityLevel::Undefined);
    Value<float> controllerSensitivityModifier = Make(0.0f);
    Value<Model::ControllerType> controllerType = Make(Model::ControllerType::Touch);
    Value<std::int32_t> antutuBenchmarkScore = Make(std::int32_t{0});
    Value<std::int32_t> blitBenchmarkScore = Make(std::int32_t{0});
    Value<std::int32_t> hashBenchmarkScore = Make(std::int32_t{0});
    // May lag behind the holders above between a change and the next Synchronize.
    PlayerSettings data;
};

} // namespace Tarsk::Model
