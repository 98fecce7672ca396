#pragma once
// The player's device-local preferences, as stored under "ktvr.player.settings": one JSON object of the
// fields below in declaration order, enumerations as numbers.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"
#include "quality/QualityLevel.h"

namespace Tarsk::Model {

enum class HandMode : std::int32_t { Left = 0, Right = 1 };
enum class ControllerType : std::int32_t { Touch = 0, Joypad = 1 };

class PlayerSettings {
public:
    static constexpr const char* PrefsKey = "ktvr.player.settings";

    bool isAudioMuted = false;
    bool isMusicMuted = false;
    HandMode handMode = HandMode::Right;
    ZEV::Rendering::Quality::QualityLevel qualityLevel = ZEV::Rendering::Quality::QualityLevel::Medium;
    float controllerSensitivityModifier = 1.0f;
    ControllerType controllerType = ControllerType::Touch;
    std::int32_t antutuBenchmarkScore = 0;
    std::int32_t blitBenchmarkScore = 0;
    std::int32_t hashBenchmarkScore = 0;

    std::string ToStoredText() const;
    // A new record overwritten by the members present in the text; an empty text gives the new record,
    // and a text that does not load gives it too, with a warning (stored preferences can be edited).
    static PlayerSettings FromStoredText(const std::string& text);

    ENGINE_DECLARE_FIELDS(PlayerSettings)
};

} // namespace Tarsk::Model
