/*
 * Reads texts packed as engine resources; a missing text is logged and returned as an empty
 * optional, so callers must test the result.
 */
#include "game/content/Manifest.h"

#include <algorithm>

#include "engine/app/Resources.h"
#include "engine/base/Debug.h"

namespace Tarsk::Content {

std::optional<std::string> Manifest::GetLocalModel() {
    std::optional<std::string> text = Engine::Resources::LoadText(ModelPath);
    if (!text) Engine::Debug::LogError("Missing local model");
    return text;
}

std::optional<std::string> Manifest::LocalLockits(const std::string& lang) const {
    // The list is checked before loading, so an unlisted language is refused even if its text is
    // packed. The match is exact, including case.
    if (std::find(lockits.begin(), lockits.end(), lang) == lockits.end()) {
        Engine::Debug::LogError("Language " + lang + " not found in manifest");
        return std::nullopt;
    }
    // The listed name doubles as the resource name: "en" loads "Content/en".
    std::optional<std::string> text = Engine::Resources::LoadText("Content/" + lang);
    if (!text) Engine::Debug::LogError("Missing local lockit model for language " + lang);
    return text;
}

} // namespace Tarsk::Content

// The stored fields of Manifest's types.
ENGINE_DEFINE_FIELDS(::Tarsk::Content::Manifest, modelHash, lockitHash, lockits)
