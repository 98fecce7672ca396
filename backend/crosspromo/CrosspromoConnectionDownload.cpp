/*
 * Fetches a promotion in two requests: the "view" call returns JSON describing it, then the
 * picture named there is downloaded and the finished definition goes to the callback. Download
 * starts the Run coroutine, which leaves parsing to TryParseFromJSON. The parse helpers report bad
 * input by throwing, and TryParseFromJSON turns that into a logged warning and false. A cancelled
 * call or a switched-off promotion ends without a warning, and the callback is then not run.
 */
#include "backend/crosspromo/CrosspromoConnectionDownload.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "backend/networking/WebRequestTexture.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/web/DownloadHandlerTexture.h"

namespace ZevCommon::Crosspromo::Connection {

namespace {
using Json = nlohmann::json;

// A hostile reply can exhaust neither the stack nor memory: deeper nesting is a parse failure.
Json ParseBounded(const std::string& text) {
    // The library's lexer takes a NUL byte for the end of the text and would accept what follows it.
    if (const auto nul = text.find('\0'); nul != std::string::npos)
        throw std::runtime_error("the response holds a NUL byte at offset " + std::to_string(nul));
    // The outermost container is reported at depth 0, so exactly kMaxJsonDepth nested levels pass
    // and the next one throws while the text is still being read.
    return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= CrosspromoConnectionDownload::kMaxJsonDepth)
            throw std::runtime_error("the response nests deeper than " +
                                     std::to_string(CrosspromoConnectionDownload::kMaxJsonDepth) + " levels");
        // Returning true keeps the parsed element; false would drop it from the result.
        return true;
    });
}

// Lets the server send a field as text or as a number: "12" and 12 both give 12, without quotes.
std::string AsText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The returned reference points into the object passed in, so it must not outlive that object.
const Json& Member(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) throw std::runtime_error(std::string("the member \"") + name + "\" is missing");
    return *found;
}

// A whole number if it is one, otherwise a decimal number; the whole text must be the number.
float ParseDuration(const std::string& text) {
    // Both passes must consume the whole text. "15" succeeds in the first; "2.5" stops at the dot
    // there and is read by the second; "5s" fails both. A whole number too large for long long
    // also falls through to the decimal pass.
    const char* begin = text.data();
    const char* end = begin + text.size();
    long long whole = 0;
    auto [wholeEnd, wholeError] = std::from_chars(begin, end, whole);
    if (wholeError == std::errc() && wholeEnd == end) return static_cast<float>(whole);
    double decimal = 0;
    auto [decimalEnd, decimalError] = std::from_chars(begin, end, decimal);
    if (decimalError != std::errc() || decimalEnd != end || text.empty())
        throw std::runtime_error("the duration \"" + text + "\" is not a number");
    // Checked before the cast: a double beyond float's range has no float value.
    if (!std::isfinite(decimal) || std::fabs(decimal) > std::numeric_limits<float>::max())
        throw std::runtime_error("the duration \"" + text + "\" is not finite");
    return static_cast<float>(decimal);
}
} // namespace

void CrosspromoConnectionDownload::Download(Engine::Ref<Engine::Behaviour> host,
                                            OnDefinitionDownloaded onDefinitionDownloaded) {
    // Set before Run starts, because Run clears the flag when it ends; setting it afterwards could
    // leave it true for good.
    running_ = true;
    // The connection must already be owned by a shared_ptr, otherwise shared_from_this throws.
    auto self = std::static_pointer_cast<CrosspromoConnectionDownload>(shared_from_this());
    Run(self, std::move(host), std::move(onDefinitionDownloaded), token()).Forget();
}

// Static, with self passed by value, so the coroutine's frame keeps the connection alive across
// the waits even if its other owners let go.
Engine::Task<> CrosspromoConnectionDownload::Run(std::shared_ptr<CrosspromoConnectionDownload> self,
                                                 Engine::Ref<Engine::Behaviour> host,
                                                 OnDefinitionDownloaded onDefinitionDownloaded,
                                                 Engine::CancellationToken token) {
    // running ends with the steps, whichever way they end (also when the frame is dropped).
    struct RunningReset {
        std::shared_ptr<CrosspromoConnectionDownload> connection;
        ~RunningReset() { connection->running_ = false; }
    } reset{self};

    auto request = self->CreateCrosspromoRequest("view");
    std::string failure;
    try {
        auto operation = request->SendWebRequest();
        auto task = operation->ToTask(token);
        co_await task;
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        // The request's own error text is preferred over the exception's. The text is carried out
        // of the handler, and an empty one means success further down.
        failure = request->error().value_or(e.what());
    }
    // The host is tested after each wait, since it may have gone in the meantime; nothing is
    // logged or called back then.
    if (!host) co_return;
    if (!failure.empty()) {
        Engine::Debug::LogWarning("Crosspromo: request failed: " + failure);
        co_return;
    }
    const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : "";
    if (text.empty()) {
        Engine::Debug::LogWarning("Crosspromo: server sent empty response!");
        co_return;
    }
    Engine::Debug::Log("Crosspromo response: " + CrosspromoLogText("view", text));
    CrosspromoDefinition definition;
    // False covers both a bad reply, already logged, and a promotion that is switched off, which
    // stays silent.
    if (!TryParseFromJSON(text, definition)) co_return;

    auto picture = ZEV::Networking::WebRequestTexture::GetTexture(definition.textureUrl);
    failure.clear();
    try {
        auto operation = picture->SendWebRequest();
        auto task = operation->ToTask(token);
        co_await task;
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        failure = picture->error().value_or(e.what());
    }
    if (!host) co_return;
    if (!failure.empty()) {
        Engine::Debug::LogWarning("Crosspromo: texture download failed: " + failure);
    } else if (auto handler = std::dynamic_pointer_cast<Engine::DownloadHandlerTexture>(picture->downloadHandler())) {
        definition.texture = handler->texture();
    }
    // A failed picture download reaches this check too, with no texture assigned here, so IsValid
    // alone decides whether the callback runs.
    if (definition.IsValid()) {
        if (onDefinitionDownloaded) onDefinitionDownloaded(definition);
    } else {
        Engine::Debug::LogWarning("Crosspromo: non-valid texture downloaded!");
    }
}

// The definition is written only when true is returned.
bool CrosspromoConnectionDownload::TryParseFromJSON(const std::string& json, CrosspromoDefinition& definition) {
    try {
        const Json root = ParseBounded(json);
        if (!root.is_object()) throw std::runtime_error("the response is not a JSON object");
        // Tested ahead of "result", so a reply carrying both counts as failed. The contains test
        // is also needed because indexing a const object requires the key to exist.
        if (root.contains("error")) ParseErrorAndThrow(root["error"]);
        const Json& result = Member(root, "result");
        if (!result.is_object()) throw std::runtime_error("the result is not a JSON object");
        // Read before the other members, so a switched-off reply may omit them. The member itself
        // is required: without it the parse fails with a warning.
        const Json& enabled = Member(result, "enabled");
        // A server may send the switch as text or as a boolean; both turn the icon off.
        if ((enabled.is_string() && enabled.get<std::string>() == "false") || (enabled.is_boolean() && !enabled.get<bool>()))
            return false;
        // Filled as a local first, so a member that throws halfway leaves the caller's definition
        // untouched.
        CrosspromoDefinition parsed;
        ParseDefinitionParameters(result, parsed);
        definition = parsed;
        return true;
    } catch (const std::exception& e) {
        std::string message = "Crosspromo parse exception: ";
        message += e.what();
        Engine::Debug::LogWarning(message);
        return false;
    }
}

// Never returns normally. An error of {"code": 5} adds the line "code --> 5" to the message, and
// an error that is not an object is added whole.
void CrosspromoConnectionDownload::ParseErrorAndThrow(const nlohmann::json& error) {
    std::string text = "Crosspromo response error:\n";
    if (error.is_object()) {
        for (const auto& [name, value] : error.items()) {
            text += name;
            text += " --> ";
            text += AsText(value);
            text += "\n";
        }
    } else {
        text += AsText(error);
        text += "\n";
    }
    throw std::runtime_error(text);
}

void CrosspromoConnectionDownload::ParseDefinitionParameters(const nlohmann::json& result,
                                                             CrosspromoDefinition& definition) {
    definition.textureUrl = AsText(Member(result, "imageUrl"));
    definition.clickUrl = AsText(Member(result, "hrefUrl"));
    definition.campaignId = AsText(Member(result, "campaignId"));
    definition.bannerId = AsText(Member(result, "bannerId"));
    // The duration may arrive as 30 or "30"; both become 30.0. All five members are required, and
    // the first one missing ends the parse.
    definition.duration = ParseDuration(AsText(Member(result, "duration")));
}

} // namespace ZevCommon::Crosspromo::Connection
