#pragma once
// Asks the cross-promotion server for a definition ("view") and downloads its picture. Every failure is
// a warning and ends the download without a definition:
//   a failed request          "Crosspromo: request failed: <error>"
//   an empty reply            "Crosspromo: server sent empty response!"
//   a reply that does not parse (TryParseFromJSON)  "Crosspromo parse exception: <reason>"
//   a failed picture          "Crosspromo: texture download failed: <error>", then
//   no picture or link        "Crosspromo: non-valid texture downloaded!"
// A reply whose result has "enabled" false (the text "false" or the JSON boolean) is no definition and
// no warning. Replies are parsed with at most 64 levels of nesting. The reply is logged after
// "Crosspromo response: " (the body in development builds, the method and size in release builds).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/crosspromo/CrosspromoConnection.h"
#include "backend/crosspromo/CrosspromoDefinition.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"

namespace ZevCommon::Crosspromo::Connection {

class CrosspromoConnectionDownload : public CrosspromoConnection {
public:
    using OnDefinitionDownloaded = std::function<void(const CrosspromoDefinition&)>;

    using CrosspromoConnection::CrosspromoConnection;

    // Starts the download on `host`'s behalf: once the host is destroyed, no callback comes.
    void Download(Engine::Ref<Engine::Behaviour> host, OnDefinitionDownloaded onDefinitionDownloaded);

    // True with `definition` filled in; false (with the warning, except when disabled) otherwise.
    static bool TryParseFromJSON(const std::string& json, CrosspromoDefinition& definition);
    static constexpr int kMaxJsonDepth = 64;

private:
    static Engine::Task<> Run(std::shared_ptr<CrosspromoConnectionDownload> self, Engine::Ref<Engine::Behaviour> host,
                              OnDefinitionDownloaded onDefinitionDownloaded, Engine::CancellationToken token);
    [[noreturn]] static void ParseErrorAndThrow(const nlohmann::json& error);
    static void ParseDefinitionParameters(const nlohmann::json& result, CrosspromoDefinition& definition);
};

} // namespace ZevCommon::Crosspromo::Connection
