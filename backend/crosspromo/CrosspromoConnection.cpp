/*
 * Builds the POST request that a cross-promotion call sends, together with the text logged for it.
 * The body is joined from fixed pieces, and just the method, game name and player id pass through
 * the JSON library, so member order and spacing stay constant.
 */
#include "backend/crosspromo/CrosspromoConnection.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/base/Debug.h"

namespace ZevCommon::Crosspromo::Connection {

namespace {
std::string JsonString(const std::string& text) {
    // Dumping a string value adds the surrounding quotes and the escapes, so a"b becomes "a\"b".
    // The replace handler substitutes invalid UTF-8, where the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

std::string CrosspromoLogText(const std::string& method, const std::string& body) {
    if (Engine::Application::isDevelopmentBuild()) return body;
    std::string text = method;
    text += " (";
    // The size counts bytes, not characters: a 120-byte body for "view" gives "view (120 bytes)".
    text += std::to_string(body.size());
    text += " bytes)";
    return text;
}

CrosspromoConnection::CrosspromoConnection(std::string gamename, std::string homeURL, std::string playerId)
    : gamename_(std::move(gamename)), homeURL_(std::move(homeURL)), playerId_(std::move(playerId)) {}

std::string CrosspromoConnection::RequestBody(const std::string& method) const {
    std::string body = "{ \"method\": ";
    body += JsonString(method);
    body += ", \"id\": \"foo\", \"params\": { \"app\" : ";
    body += JsonString(gamename_);
    body += ", \"platform\" : \"android\", \"playerId\" : ";
    body += JsonString(playerId_);
    body += " } }";
    return body;
}

std::shared_ptr<ZEV::Networking::WebRequest> CrosspromoConnection::CreateCrosspromoRequest(const std::string& method) const {
    const std::string body = RequestBody(method);
    Engine::Debug::Log("Crosspromo request: " + CrosspromoLogText(method, body));
    auto request = std::make_shared<ZEV::Networking::WebRequest>(Engine::WebRequest::Post(homeURL_, body, "application/json"));
    request->SetRequestHeader("content-type", "application/json");
    return request;
}

} // namespace ZevCommon::Crosspromo::Connection
