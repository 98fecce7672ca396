#pragma once
// One backend environment. The server-choice screen edits it and keeps the edits in the stored
// preferences under "ktvr.server.config." + id, as one JSON object of the fields below.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"

namespace Tarsk::Systems {

class ConnectionConfig : public Engine::DataAsset {
public:
    static constexpr const char* CONFIG_KEY_BASE = "ktvr.server.config.";

    std::string id = "my-config";
    std::string host = "127.0.0.1";
    std::uint16_t port = 8300;
    std::string path = "/";
    bool encrypted = false;
    std::string httpUrl = "http://127.0.0.1:8305/";
    std::string assetBundlesUrl = "http://127.0.0.1:8001/";
    bool useProductionPins = false;
    std::string sosHost = "127.0.0.1";
    std::int32_t sosPort = 5001;
    bool overrideAuthId = false;
    // Never written to a log.
    std::string authId;

    std::string GetPlayerPrefsKey() const { return CONFIG_KEY_BASE + id; }

    // The stored JSON form (members in declaration order).
    std::string ToStoredText() const;
    // Overwrites the members present in the text. Text that does not load leaves the config as it was
    // and logs a warning naming only the key.
    void OverwriteFromStoredText(const std::string& text);

    // Each config under its key, then one commit of the stored preferences.
    static void SaveAll(const std::vector<Engine::Ref<ConnectionConfig>>& configs);
    // Each config from the text under its key; a missing key changes nothing.
    static void LoadAll(const std::vector<Engine::Ref<ConnectionConfig>>& configs);

    ENGINE_DECLARE_FIELDS(ConnectionConfig)
};

} // namespace Tarsk::Systems
