/*
 * Converts the settings record to and from JSON text through the field list at the end, which
 * decides what is stored: a member missing from that list is neither saved nor loaded.
 */
#include "game/player/PlayerSettings.h"

#include <exception>

#include "engine/base/Debug.h"

namespace Tarsk::Model {

std::string PlayerSettings::ToStoredText() const {
    return Engine::Fields::ToJsonText(*this);
}

PlayerSettings PlayerSettings::FromStoredText(const std::string& text) {
    PlayerSettings settings;
    if (text.empty()) return settings;
    try {
        Engine::Fields::FromJsonOverwrite(std::string_view(text), settings);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("PlayerSettings: the stored settings could not be read (") +
                                  e.what() + "); using the defaults");
        // Returns a fresh record, since the failed load may already have overwritten some members
        // of the other one.
        return PlayerSettings();
    }
    return settings;
}

} // namespace Tarsk::Model

// The stored fields of PlayerSettings's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Model::PlayerSettings, isAudioMuted, isMusicMuted, handMode, qualityLevel,
                     controllerSensitivityModifier, controllerType, antutuBenchmarkScore, blitBenchmarkScore,
                     hashBenchmarkScore)
