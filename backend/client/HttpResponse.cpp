/*
 * Reads a response header from text that the caller has already cut off from what follows it. One
 * bad line rejects the whole text, and lookups lower-case the name just as Parse did, so they
 * ignore case.
 */
#include "backend/client/HttpResponse.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Text.h"

namespace VessikClient {

using Engine::Text;

std::optional<HttpResponse> HttpResponse::Parse(const std::string& data) {
    const auto lines = Text::Split(Text::Trim(data), '\n', Engine::SplitOptions::RemoveEmptyEntries);
    if (lines.empty()) return std::nullopt;
    HttpResponse response;
    response.responseLine_ = Text::Trim(lines[0]);
    if (!Text::StartsWith(response.responseLine_, "HTTP/")) return std::nullopt;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Only the first colon separates, so "host: a:80" gives the name "host" and the value
        // "a:80".
        const auto colon = lines[i].find(':');
        if (colon == std::string::npos) return std::nullopt;
        const std::string name = Text::ToLowerInvariant(Text::Trim(std::string_view(lines[i]).substr(0, colon)));
        // A name that comes twice keeps its later value.
        response.headers_[name] = Text::ToLowerInvariant(Text::Trim(std::string_view(lines[i]).substr(colon + 1)));
    }
    return response;
}

const std::string& HttpResponse::getHeader(const std::string& name) const {
    const auto found = headers_.find(Text::ToLowerInvariant(name));
    if (found == headers_.end())
        throw Engine::KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
    return found->second;
}

} // namespace VessikClient
