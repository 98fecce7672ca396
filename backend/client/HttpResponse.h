#pragma once
// The response to the upgrade handshake: the response line and the headers, names and values
// lower-cased.
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"

namespace VessikClient {

class HttpResponse {
public:
    // None unless the text starts with an "HTTP/" line and every further line is "name: value".
    static std::optional<HttpResponse> Parse(const std::string& data);

    // The value under the lower-cased name; KeyNotFoundException when there is none.
    const std::string& getHeader(const std::string& name) const;
    const std::string& ResponseLine() const { return responseLine_; }

private:
    std::string responseLine_;
    Engine::OrderedMap<std::string, std::string> headers_;
};

} // namespace VessikClient
