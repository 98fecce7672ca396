/*
 * Collects the parts of a request and joins them into its text. Headers are checked as they are
 * set, so formatting can write them without looking at them again.
 */
#include "backend/client/HttpRequest.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Text.h"

namespace VessikClient {

HttpRequest::HttpRequest(const std::string& method, std::string url)
    : method_(Engine::Text::ToUpperInvariant(method)), url_(std::move(url)) {}

bool HttpRequest::IsHeaderText(const std::string& text) {
    // The explicit length keeps the NUL in the searched set; without it the set would end before
    // the NUL.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

void HttpRequest::setHeader(const std::string& name, const std::string& value) {
    if (!IsHeaderText(name)) throw Engine::ArgumentException("header name holds a line break or NUL");
    if (!IsHeaderText(value)) throw Engine::ArgumentException("header value holds a line break or NUL");
    headers_[Engine::Text::ToLowerInvariant(name)] = Engine::Text::ToLowerInvariant(value);
}

std::string HttpRequest::FormatString() const {
    std::string text = method_ + " " + url_ + " HTTP/1.1\r\n";
    for (const auto& [name, value] : headers_) text += name + ": " + value + "\r\n";
    // The empty line ends the header, also when no header was set.
    text += "\r\n";
    return text;
}

Bytes HttpRequest::FormatBytes() const {
    const std::string text = FormatString();
    return Bytes(text.begin(), text.end());
}

} // namespace VessikClient
