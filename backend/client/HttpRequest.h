#pragma once
// The small HTTP/1.1 request of the upgrade handshake. Method stored upper-cased; header names and
// values stored lower-cased, in the order they were first set.
#include <string>

#include "backend/client/Frame.h"
#include "engine/base/OrderedMap.h"

namespace VessikClient {

class HttpRequest {
public:
    HttpRequest(const std::string& method, std::string url);

    // Setting a name again replaces its value and keeps its first position. A name or value holding
    // CR, LF or NUL would write further lines into the request: ArgumentException.
    void setHeader(const std::string& name, const std::string& value);
    // Whether text can stand in a header line.
    static bool IsHeaderText(const std::string& text);
    std::string FormatString() const;
    Bytes FormatBytes() const;

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    const Engine::OrderedMap<std::string, std::string>& headers() const { return headers_; }

private:
    std::string method_;
    std::string url_;
    Engine::OrderedMap<std::string, std::string> headers_;
};

} // namespace VessikClient
