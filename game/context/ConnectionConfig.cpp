/*
 * Moves configs between live objects and JSON text in the stored preferences. The field list at
 * the end decides which members take part, so one left out of it is neither saved nor restored.
 */
#include "game/context/ConnectionConfig.h"

#include <exception>

#include "engine/app/Prefs.h"
#include "engine/base/Debug.h"
#include "engine/scene/Fields.h"

namespace Tarsk::Systems {

std::string ConnectionConfig::ToStoredText() const {
    return Engine::Fields::ToJsonText(*this);
}

void ConnectionConfig::OverwriteFromStoredText(const std::string& text) {
    try {
        Engine::Fields::FromJsonOverwrite(std::string_view(text), *this);
    } catch (const std::exception&) {
        // The text may hold authId, so neither it nor the reader's message is logged.
        Engine::Debug::LogWarning("ConnectionConfig: the stored text under " + GetPlayerPrefsKey() +
                                  " could not be read; the config is unchanged");
    }
}

void ConnectionConfig::SaveAll(const std::vector<Engine::Ref<ConnectionConfig>>& configs) {
    // The key depends on the id alone: of two configs with the same id the later text replaces the
    // earlier, and LoadAll then reads that one text into both.
    for (const Engine::Ref<ConnectionConfig>& config : configs)
        Engine::Prefs::SetString(config->GetPlayerPrefsKey(), config->ToStoredText());
    Engine::Prefs::Save();
}

void ConnectionConfig::LoadAll(const std::vector<Engine::Ref<ConnectionConfig>>& configs) {
    for (const Engine::Ref<ConnectionConfig>& config : configs) {
        // The key is built before the text is applied. The text can carry an id as well, which
        // then decides the key of the next save.
        const std::string text = Engine::Prefs::GetString(config->GetPlayerPrefsKey());
        if (!text.empty()) config->OverwriteFromStoredText(text);
    }
}

} // namespace Tarsk::Systems

// The stored fields of ConnectionConfig's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Systems::ConnectionConfig, Engine::DataAsset, id, host, port, path, encrypted,
                             httpUrl, assetBundlesUrl, useProductionPins, sosHost, sosPort, overrideAuthId, authId)
